/*
 * Plays catapult throws at a breakable target on simulated frames and checks the results in the
 * game data, the saved JSON, the finish results and the announcer record. A played case gets a
 * controller from PlayFinal with a power ratio, advances time with Frames and then reads
 * m_finished. The index of the target and its count of remaining parts live in the game data and
 * carry over from one controller to the next, so cases with several levels call EndLevel between
 * them. The flight path is also checked alone, without a level.
 */
#include "tests/game/combat/final/FinalFixture.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/store/MemoryKeyValueStore.h"
#include "game/characters/PersonMovement.h"
#include "game/characters/Player.h"
#include "game/characters/body/PersonMesh.h"
#include "game/characters/ik/IKController.h"
#include "game/combat/final/CatapultAnimator.h"
#include "game/combat/final/CatapultController.h"
#include "game/combat/final/FinalController.h"
#include "game/combat/final/FinalTargetController.h"
#include "game/combat/final/FinalTargetPart.h"
#include "game/combat/final/FinalTargetsConfig.h"
#include "tests/support/framework/DataContainer.h"

#include <cmath>

namespace {

using namespace game;
using finaltest::FinalFixture;
using finaltest::RecordingFinalController;

/// The final stage shown on a level object of its own.
class FinalStageTest : public FinalFixture {
protected:
    // GoogleTest builds a fresh fixture for each test, so every TEST_F here starts with the level
    // shown and an empty history of its own.
    FinalStageTest() { ShowLevel<finaltest::FinalLevel>(); }
};

TEST(CatapultFlightTest, TwentyOnePointsRiseByTheCurveAndTheLastIsTheAimExactly) {
    const FinalTargetsConfig::ThrowPowerItem band = finaltest::Band(1.0f, 1);
    const glm::vec3 start(0.0f, 1.0f, 0.0f);
    const glm::vec3 end(10.0f, 3.0f, 0.0f);
    const std::vector<glm::vec3> points = CatapultController::FlightPoints(start, end, band);
    ASSERT_EQ(points.size(), 21u);
    EXPECT_EQ(points[0], start);
    EXPECT_NEAR(points[10].x, 5.0f, 1e-5f);
    // Twenty-one points make twenty steps of 0.5 in x, so index 10 lies at x 5. The straight line
    // from y 1 to y 3 is at 2 there and the curve adds 2, which gives 4.
    EXPECT_NEAR(points[10].y, 2.0f + 2.0f * 1.0f, 1e-5f) << "half way up the line, raised by the curve's top";
    EXPECT_NEAR(points[19].x, 9.5f, 1e-5f);
    // Compared exactly, unlike the inner points, so even a rounding difference at the aim fails.
    EXPECT_EQ(points[20], end) << "not raised, whatever the curve gives at 1";
}

// The five parts take two throws: 0.5 breaks two and leaves three, then 0.9 breaks those three and
// leaves none. A third controller then sets up the next target.
TEST_F(FinalStageTest, AFivePartTargetBreaksOverTwoLevelsWithItsAnnouncersAndTheNextLevelShowsTheNextTarget) {
    // A count of -1 stands for no target set up yet. It must differ from 0, which marks a finished
    // target and moves the index on.
    EXPECT_EQ(Data().CurrentFinalTargetRemainingParts, -1) << "fresh game data";
    RecordingFinalController* final = PlayFinal(0.5f);
    EXPECT_EQ(Data().CurrentFinalTargetIndex, 0) << "no target set up yet does not advance the index";
    ASSERT_EQ(final->DestroyableFinalTargetParts().size(), 2u);
    const std::vector<FinalTargetPart*> parts = final->AllFinalTargetParts();
    ASSERT_EQ(parts.size(), 5u);
    EXPECT_EQ(final->DestroyableFinalTargetParts()[0].Get(), parts[4])
        << "the flight aims at the last standing";
    Frames(240);
    ASSERT_EQ(m_finished, std::vector<bool>{true});
    EXPECT_EQ(Data().CurrentFinalTargetRemainingParts, 3);
    EXPECT_TRUE(
        m_store->GetString(framework::testing::GameDataKey).find("\"CurrentFinalTargetRemainingParts\": 3") !=
        std::string::npos)
        << "saved at the impact";
    EXPECT_EQ(m_finalConfig->DestroyableFinalTargetParts(), 2);
    for (int i = 0; i < 5; ++i) {
        auto* part = parts[static_cast<std::size_t>(i)];
        // Parts break from the end of the list, so the destroy groups of 3 and 4 are active and
        // those of 0 to 2 are not.
        EXPECT_EQ(part->m_destroyGroup->GetGameObject().ActiveSelf(), i >= 3) << i;
    }
    EXPECT_EQ(final->announcers, (std::vector<std::string>{"double", "hide"})) << "parts are left";
    EndLevel(final);

    // The check below compares the whole vector with a single true, so the first throw's result
    // has to go.
    m_finished.clear();
    final = PlayFinal(0.9f);
    // This list keeps the broken parts too; only the active list shrinks with the saved count.
    ASSERT_EQ(final->AllFinalTargetParts().size(), 5u) << "the same target, three parts standing";
    EXPECT_EQ(final->TargetModel()->ActiveFinalTargetParts().size(), 3u);
    ASSERT_EQ(final->DestroyableFinalTargetParts().size(), 3u);
    Frames(300);
    ASSERT_EQ(m_finished, std::vector<bool>{true});
    EXPECT_EQ(Data().CurrentFinalTargetRemainingParts, 0);
    EXPECT_EQ(final->announcers, (std::vector<std::string>{"completed", "hide"}));
    EndLevel(final);

    // No throw is made here: the index moves when Init finds the count at 0, not when the last
    // part breaks.
    final = MakeFinal();
    final->Init(true);
    Frames(3);
    EXPECT_EQ(Data().CurrentFinalTargetIndex, 1) << "a finished target moves the final on";
    EXPECT_EQ(Data().CurrentFinalTargetRemainingParts, 3);
    EXPECT_EQ(final->AllFinalTargetParts().size(), 3u);
}

TEST_F(FinalStageTest, TwoPartsThatFinishTheTargetShowDoubleDamageThenCompleted) {
    // Two parts stand and a 0.5 throw breaks two, so one impact earns both words: the damage word
    // comes first and the completion word after it.
    Data().CurrentFinalTargetRemainingParts = 2;
    RecordingFinalController* final = PlayFinal(0.5f);
    Frames(300);
    EXPECT_EQ(m_finished, std::vector<bool>{true});
    EXPECT_EQ(final->announcers, (std::vector<std::string>{"double", "completed", "hide"}));
}

TEST_F(FinalStageTest, AZeroBandFliesToTheLoseAnchorAndEndsAsAMissWithTheRootFrozen) {
    RecordingFinalController* final = PlayFinal(0.1f);
    EXPECT_TRUE(final->DestroyableFinalTargetParts().empty());
    Frames(120);
    ASSERT_EQ(m_finished, std::vector<bool>{false});
    // Setting up the target turned the fresh -1 into 5, and a miss leaves that number alone.
    EXPECT_EQ(Data().CurrentFinalTargetRemainingParts, 5) << "nothing broke";
    engine::Rigidbody* root = m_player->PersonMesh()->Controller()->RootRigidbody();
    EXPECT_TRUE(root->IsKinematic()) << "frozen where the flight ended";
    EXPECT_LT(glm::distance(root->GetTransform().Position(), glm::vec3(4.0f, -1.0f, 3.0f)), 0.2f);
}

TEST_F(FinalStageTest, AThrowWhoseContactNeverComesEndsAsAMissAfterTheTimeLimit) {
    RecordingFinalController* final = PlayFinal(0.9f);
    // The target is taken away under the flight: the fighter lands where the parts stood and touches nothing.
    for (FinalTargetPart* part : final->AllFinalTargetParts()) {
        part->GetGameObject().SetActive(false);
    }
    Frames(60);
    EXPECT_TRUE(m_finished.empty());
    // The limit is turned into frames at 60 a second, with half a second to spare.
    Frames(60 * static_cast<int>(FinalController::kImpactTimeLimit) + 30);
    EXPECT_EQ(m_finished, std::vector<bool>{false});
    EXPECT_EQ(Data().CurrentFinalTargetRemainingParts, 5);
}

TEST_F(FinalStageTest, ASavedIndexOrCountOutsideTheTargetsIsBroughtBackAndSaved) {
    struct Case {
        int index;
        int remaining;
        int expectedIndex;
        int expectedRemaining;
    };
    // A negative index goes to 0, and so does 7, past the end. A count of 99 is cut to the
    // target's 5 parts, while a valid 2 is kept. A count of 0 moves on instead: from index 0 to 1
    // with 3 parts, and from 1 back to 0 with 5.
    for (const Case& c : {Case{-3, 99, 0, 5}, Case{7, 2, 0, 2}, Case{1, 0, 0, 5}, Case{0, 0, 1, 3}}) {
        Data().CurrentFinalTargetIndex = c.index;
        Data().CurrentFinalTargetRemainingParts = c.remaining;
        RecordingFinalController* final = MakeFinal();
        final->Init(true);
        Frames(3);
        EXPECT_EQ(Data().CurrentFinalTargetIndex, c.expectedIndex) << c.index << "/" << c.remaining;
        EXPECT_EQ(Data().CurrentFinalTargetRemainingParts, c.expectedRemaining)
            << c.index << "/" << c.remaining;
        const std::string saved = m_store->GetString(framework::testing::GameDataKey);
        EXPECT_NE(saved.find("\"CurrentFinalTargetIndex\": " + std::to_string(c.expectedIndex)),
                  std::string::npos);
        final->ShowFinalTarget();
        Frames(2);
        EXPECT_EQ(final->TargetModel()->ActiveFinalTargetParts().size(),
                  static_cast<std::size_t>(c.expectedRemaining));
        EndLevel(final);
    }
}

TEST_F(FinalStageTest, AFinalDisposedMidThrowRunsNothingAfterwards) {
    RecordingFinalController* final = PlayFinal(0.5f);
    Frames(25);
    final->Dispose();
    // A throw of the same power finishes within 240 frames in the five part case, so 400 more
    // leave room for a late callback to show itself.
    Frames(400);
    EXPECT_TRUE(m_finished.empty());
}

TEST_F(FinalStageTest, SeatingWithoutTheAnimationStandsThePlayerOnTheSeatAtOnceWithoutASitEvent) {
    RecordingFinalController* final = MakeFinal();
    final->Init(true);
    bool seated = false;
    // Added before SetPlayer, so an event raised inside that call would be caught as well.
    final->EventPlayerSitFinished.Add([&seated] { seated = true; });
    final->SetPlayer(m_player, false);
    // Read before a single frame has run, which is what makes the seating immediate.
    EXPECT_EQ(m_player->GetTransform().Position(), final->Catapult()->PersonAnchor()->Position());
    Frames(60);
    EXPECT_FALSE(seated);
}

} // namespace
