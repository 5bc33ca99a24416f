/*
 * Checks what a living person does over time: jumping, running, turning invulnerable, dancing
 * after a win, idling, taking a pose and changing its skin. The tests build enemies through
 * MovingEnemy, trigger an action, step a counted number of frames at 60 a second and read the
 * state. Many of the frame counts stand just before or after the end of a delay or fade, so a
 * changed duration in the game means changing them too.
 */
#include "tests/game/characters/persons/PersonFixture.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/FindObjects.h"
#include "game/characters/CountryCodes.h"
#include "game/characters/Enemy.h"
#include "game/characters/PersonConfig.h"
#include "game/characters/PersonMovement.h"
#include "game/characters/body/InvulnerabilityCollider.h"
#include "game/characters/body/PersonMesh.h"
#include "game/characters/body/VoxelBase.h"
#include "game/characters/body/VoxelMeshController.h"
#include "game/characters/ik/IKController.h"

namespace {

using namespace game;
using persontest::PersonFixture;

class PersonLifeTest : public PersonFixture {
protected:
    // Runs before each test body, so the database is open by the time an enemy is spawned. The
    // ripple test needs the 60 voxels, as it looks at index 50.
    PersonLifeTest() { OpenContent(StripMesh(60, true)); }

    /// An enemy that may move, with its movement tuned by the config and its body beside it.
    Enemy* MovingEnemy(const glm::vec3& at, std::shared_ptr<PersonConfig> config = nullptr) {
        engine::GameObject* object = engine::GameObject::Create("Enemy");
        object->GetTransform().SetPosition(at);
        auto* movement = object->AddComponent<PersonMovement>();
        auto* enemy = object->AddComponent<Enemy>();
        // The enemy is added by hand and not made through the container, so it is given its
        // services here, before anything else uses it.
        enemy->InjectDependencies(*m_container);
        enemy->m_movement = movement;
        enemy->m_isMove = true;
        // The body is spawned at the enemy's own position before it is attached, so the two start
        // together.
        engine::GameObject* body = SpawnBody(at);
        body->GetTransform().SetParent(&object->GetTransform(), true);
        enemy->m_personMesh = body->GetComponent<PersonMesh>();
        // Without a config the movement is left uninitialised, which suffices for tests that do
        // not move the enemy by it. The null stands for no end point.
        if (config) {
            movement->Init(config, nullptr);
        }
        return enemy;
    }

    static float Weight(Enemy& enemy) { return enemy.PersonMesh()->Controller()->IKWeight(); }
};

TEST_F(PersonLifeTest, TheFinishingJumpLandsBesideItsPointOnThePersonsSide) {
    Enemy* enemy = MovingEnemy({3.0f, 0.0f, 1.0f}, std::make_shared<PersonConfig>());
    enemy->ResetJumpPoint(glm::vec3(0.0f));
    EXPECT_EQ(enemy->JumpPoint(), glm::vec3(-3.0f, 0.0f, 1.0f)) << "no point: the person's own x, mirrored";

    // A point at x = 0 counts as the positive side.
    enemy->ResetJumpPoint({0.0f, 0.0f, 5.0f});
    bool landed = false;
    // The point is at x = 0 and the enemy at x = 3; landing 2 m to the positive side gives (2, 0,
    // 5), as checked below.
    enemy->Jump(false, false, 2.0f, [&landed] { landed = true; });
    EXPECT_TRUE(enemy->IsLanding());
    // 65 frames are about 1.08 s, enough for the whole jump.
    Frames(65);
    EXPECT_TRUE(landed);
    EXPECT_FALSE(enemy->IsLanding());
    EXPECT_NEAR(glm::distance(enemy->GetTransform().Position(), glm::vec3(2.0f, 0.0f, 5.0f)), 0.0f, 1e-3f);
}

TEST_F(PersonLifeTest, ARunWithoutSpeedArrivesAtOnceInsteadOfDividingByZero) {
    auto config = std::make_shared<PersonConfig>();
    config->SetForwardRawSpeed(0.0f);
    Enemy* enemy = MovingEnemy({-2.0f, 0.0f, 0.0f}, config);
    engine::GameObject* end = engine::GameObject::Create("End");
    end->GetTransform().SetPosition({4.0f, 0.0f, 0.0f});
    // Initialises the movement a second time, now with an end point at x = 4 in place of the null
    // one from MovingEnemy.
    enemy->Movement()->Init(config, &end->GetTransform());
    // Has to exist before StartMove to catch the error logged during the run.
    engine::LogCapture capture;
    bool arrived = false;
    enemy->StartMove({}, [&arrived] { arrived = true; }, {});
    Frames(2);
    EXPECT_TRUE(arrived);
    const glm::vec3 at = enemy->GetTransform().Position();
    EXPECT_TRUE(std::isfinite(at.x));
    EXPECT_NEAR(at.x, 4.0f, 1e-4f);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "ForwardRawSpeed is not above 0"));
}

TEST_F(PersonLifeTest, TheInvulnerableLookRipplesAMillisecondAVoxel) {
    Enemy* enemy = MovingEnemy({0.0f, 0.0f, 0.0f});
    // The voxels come from a loaded template, so a few frames must pass before the list can be
    // read.
    Frames(4);
    const auto& voxels = enemy->PersonMesh()->VoxelMeshes().front()->VoxelList();
    ASSERT_EQ(voxels.size(), 60u);
    enemy->ShowInvulnerabilityMesh();
    Frames(2);
    // 33 ms in: the first voxels have begun turning, the fiftieth (50 ms late) has not.
    EXPECT_GT(voxels[0]->InvTransition(), 0.0f);
    EXPECT_EQ(voxels[50]->InvTransition(), 0.0f);
    EXPECT_GT(voxels[0]->InvTransition(), voxels[30]->InvTransition());
    // 32 frames make 533 ms and the last voxel starts 59 ms late, so by now each has reached
    // exactly 1.
    Frames(30);
    for (const auto& voxel : voxels) {
        EXPECT_EQ(voxel->InvTransition(), 1.0f);
    }
}

TEST_F(PersonLifeTest, AWinnerDancesTurnsAndLetsItsPoseGoAfterTheFinishDelay) {
    Enemy* enemy = MovingEnemy({0.0f, 0.0f, 0.0f}, std::make_shared<PersonConfig>());
    Frames(4);
    // A fade can be seen only from a weight above 0, so the pose is set to full first.
    enemy->PersonMesh()->Controller()->SetIKWeight(1.0f);
    const glm::quat start = enemy->GetTransform().Rotation();
    enemy->SwitchToWinnerState(true);
    EXPECT_EQ(enemy->PersonState(), EPersonState::winner);
    EXPECT_TRUE(enemy->IsAlive());
    Frames(2);
    const std::string state = enemy->PersonMesh()->Animator()->GetCurrentStateInfo(0).name;
    // Searching backwards from position 0 tests for a prefix, so whichever dance was chosen
    // passes.
    EXPECT_EQ(state.rfind("dance", 0), 0u) << state;
    // The finish turn, a quarter about up over half a second.
    Frames(40);
    // The inverse of the start rotation times the present one is the turn made since. 42 frames
    // are 0.7 s, past the half second.
    EXPECT_NEAR(glm::degrees(glm::angle(glm::inverse(start) * enemy->GetTransform().Rotation())), 90.0f,
                0.5f);
    // The pose holds until the finish camera's delay (1 s), then fades out over 0.2 s.
    EXPECT_EQ(Weight(*enemy), 1.0f);
    // 66 frames since the win are 1.1 s, halfway through the fade; the next 12 bring it to 1.3 s,
    // past its end at 1.2 s.
    Frames(24);
    EXPECT_GT(Weight(*enemy), 0.0f);
    EXPECT_LT(Weight(*enemy), 1.0f);
    Frames(12);
    EXPECT_EQ(Weight(*enemy), 0.0f);
}

TEST_F(PersonLifeTest, AnIdleFighterPlaysAnIdleActionFiveToTenSecondsIntoEachIdle) {
    Enemy* enemy = MovingEnemy({0.0f, 0.0f, 0.0f});
    // The test body is no humanoid, so it has no IK pass and its IK controller would step the graph a
    // second time each frame; only the animator's own clock runs here.
    enemy->PersonMesh()->Controller()->SetEnabled(false);
    Frames(2);
    const engine::Animator& animator = *enemy->PersonMesh()->Animator();
    ASSERT_EQ(animator.GetCurrentStateInfo(0).name, "idle");
    std::vector<float> actions;
    std::string last = "idle";
    // In 30 s at least two actions must start: at the latest about 10 s and 22.5 s in.
    for (int frame = 1; frame <= 60 * 30; ++frame) {
        Frames(1);
        const std::string now = animator.GetCurrentStateInfo(0).name;
        // Counts the frame in which the state changes to idle_action, not the frames it goes on
        // for.
        if (now == "idle_action" && last != now) {
            actions.push_back(static_cast<float>(frame) / 60.0f);
        }
        last = now;
    }
    // One action per stay in idle: the first 5 to 10 s in, each later one 5 to 10 s after the last
    // action (2 s long, 0.3 s of blend) handed back to idle.
    ASSERT_GE(actions.size(), 2u);
    EXPECT_GE(actions[0], 5.0f);
    EXPECT_LE(actions[0], 10.1f);
    // The least gap is 5 + 2 = 7 s and the greatest 10 + 2 + 0.3 = 12.3 s, with 0.2 s of margin
    // above it.
    for (std::size_t i = 1; i < actions.size(); ++i) {
        EXPECT_GE(actions[i] - actions[i - 1], 7.0f);
        EXPECT_LE(actions[i] - actions[i - 1], 12.5f);
    }
}

TEST_F(PersonLifeTest, AFightersCountryIsDrawnOnceFromTheLabelsCodes) {
    Enemy* enemy = MovingEnemy({0.0f, 0.0f, 0.0f});
    // The code must come from the table and stay the same over repeated calls, which a new draw
    // per call would sooner or later break.
    const std::string code = enemy->GetCountryCode();
    EXPECT_NE(std::find(COUNTRY_CODES.begin(), COUNTRY_CODES.end(), code), COUNTRY_CODES.end()) << code;
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(enemy->GetCountryCode(), code);
    }
}

TEST_F(PersonLifeTest, AnEnemyTakesItsPoseWithTheWeightRampingInAfterItBecomesActive) {
    ShowLevel<persontest::FightLevel>();
    Enemy* enemy = MovingEnemy({0.0f, 0.0f, 0.0f});
    enemy->GetGameObject().SetActive(false);
    enemy->Init(nullptr);
    EXPECT_FALSE(enemy->Nickname().empty());
    // The nickname goes into the shared set of names to avoid; the skin test below relies on this
    // when it expects two enemies to be named differently.
    EXPECT_TRUE(m_gameData->IgnoreNames.contains(enemy->Nickname()));
    int finished = 0;
    int posed = 0;
    enemy->EnemyPoseChangeEvent.Add([&posed] { ++posed; });
    enemy->SetPose(1.0f, [&finished] { ++finished; });
    // Two seconds, twice the delay given to SetPose: had the delay run while the enemy was
    // inactive, the weight would be above 0 by now.
    Frames(120);
    EXPECT_EQ(Weight(*enemy), 0.0f) << "an inactive enemy waits";
    enemy->GetGameObject().SetActive(true);
    Frames(60); // the delay
    EXPECT_LT(Weight(*enemy), 0.05f);
    Frames(60); // half the game's two-second ramp
    EXPECT_NEAR(Weight(*enemy), 0.5f, 0.05f);
    EXPECT_EQ(finished, 0);
    // 182 frames after activation are 3.03 s, just past 1 s of delay and 2 s of ramp. The finish
    // callback must come when the ramp is full, not before.
    Frames(62);
    EXPECT_EQ(Weight(*enemy), 1.0f);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(posed, 1);
}

TEST_F(PersonLifeTest, AnEnemyWearsARandomSkinUnlessAPartOfItIsInvulnerable) {
    ShowLevel<persontest::FightLevel>();
    Enemy* swapped = MovingEnemy({0.0f, 0.0f, 0.0f});
    // Kept for comparison with the new body, not to be dereferenced after the swap.
    PersonMesh* first = swapped->PersonMesh();
    // A list with one skin leaves the random choice a single result.
    swapped->m_randomSkins = {engine::AssetReference("Bodies/Test", m_assets)};
    swapped->Init(nullptr);
    EXPECT_FALSE(swapped->IsInited()) << "its new body is still loading";
    Frames(3);
    EXPECT_TRUE(swapped->IsInited());
    EXPECT_NE(swapped->PersonMesh(), first);
    EXPECT_EQ(swapped->PersonMesh()->GetTransform().Parent(), &swapped->GetTransform());

    Enemy* kept = MovingEnemy({4.0f, 0.0f, 0.0f});
    PersonMesh* own = kept->PersonMesh();
    // One invulnerable part is enough to make the enemy keep the body it came with.
    own->InvulnerabilityColliders().front()->SetIsInvulnerable(true);
    kept->m_randomSkins = {engine::AssetReference("Bodies/Test", m_assets)};
    kept->Init(nullptr);
    Frames(3);
    EXPECT_EQ(kept->PersonMesh(), own);
    EXPECT_NE(kept->Nickname(), swapped->Nickname());

    // A skin that arrives after its enemy is gone makes no body.
    Enemy* gone = MovingEnemy({8.0f, 0.0f, 0.0f});
    gone->m_randomSkins = {engine::AssetReference("Bodies/Test", m_assets)};
    gone->Init(nullptr);
    // Counted while the enemy and its own body still exist: destroying it takes one body away, and
    // a late skin would bring the count back up.
    const std::size_t bodies = engine::FindObjectsOfType<PersonMesh>().size();
    engine::Object::Destroy(&gone->GetGameObject());
    Frames(3);
    EXPECT_EQ(engine::FindObjectsOfType<PersonMesh>().size(), bodies - 1);
}

} // namespace
