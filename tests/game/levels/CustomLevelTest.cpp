/*
 * Plays the last sub-level of a fight through to the end of its final and checks what reaches the
 * level result and the session. A test calls Build to create the level with a recording final, Win
 * to end the fight, and Power to send the signal that throws the player from the catapult. Frames
 * then lets pauses and flight pass; the outcome is read from m_result, the game data and the
 * session arguments. The counts written as 60 * n are frames. Values that steer the final, such as
 * its minimum level or the remaining parts, must be set before Build.
 */
#include "tests/game/combat/final/FinalFixture.h"

#include "engine/core/TypeRegistry.h"
#include "game/levels/CustomLevelInfo.h"
#include "game/levels/LevelsConfig.h"
#include "game/loop/GameCoreConfig.h"
#include "game/loop/GameCoreDataModel.h"
#include "game/loop/GameSignals.h"
#include "game/loop/ILevelResult.h"
#include "game/loop/MoneyProfitData.h"
#include "game/loop/SessionArgs.h"
#include "game/loop/StateManagerProxy.h"
#include "tests/support/game/CountingLevelResult.h"

namespace {

using namespace game;

/// The level of the game with its fight's end reachable from the test.
class TestCustomLevel : public CustomLevelInfo {
public:
    using CustomLevelInfo::OnSessionArgsFill;
    using CustomLevelInfo::ShowLevelResult;
};

// Registered during static initialisation, so the type is known before a test adds it as a
// component.
const auto kTestType = engine::TypeRegistration<TestCustomLevel>("TestCustomLevel").Base<CustomLevelInfo>();

/// The fight level of the game on the last of its two sub-levels, with the final among its children: the
/// level order has two levels of two sub-levels, the final's minimum level is 1.
class CustomLevelTest : public finaltest::FinalFixture {
protected:
    // Declares the signals and binds the services that the level and its final resolve when Build
    // injects them.
    CustomLevelTest() {
        m_bus->DeclareSignal<PushSignal>().WithId(GameSignals::OnPush).OptionalSubscriber();
        m_bus->DeclareSignal<SessionArgsSignal>().OptionalSubscriber();
        m_bus->DeclareSignal<CatapultPowerSignal>().WithId(GameSignals::CatapultPower).OptionalSubscriber();
        auto levels = std::make_shared<LevelsConfig>();
        levels->Levels = {{"level_1", true, {"a", "b"}}, {"level_2", true, {"a", "b"}}};
        m_coreConfig->SetLevelsConfig(levels);
        m_coreData->SetLastSessionData(std::make_shared<SessionArgs>());
        m_container->Bind<framework::User>().FromInstance(m_data.GetUser());
        m_container->Bind<GameCoreConfig>().FromInstance(m_coreConfig);
        m_container->Bind<GameCoreDataModel>().FromInstance(m_coreData);
        m_container->Bind<ILevelResult>().FromInstance(m_result);
        // The aliasing constructor with an empty owner yields a pointer that owns nothing. The
        // player belongs to its game object, and the container must not delete it.
        m_container->Bind<Player>().FromInstance(
            std::shared_ptr<Player>(std::shared_ptr<Player>(), m_player));
        m_container->BindInterfacesAndSelfTo<StateManagerProxy>().AsSingle();
        m_finalConfig->m_minLevel = 1;
        // Sub-levels count from 0, so 1 is the second and last of the two listed for each level.
        m_data.GetUser()->Data().CurrentSubLevel.SetValue(1);
    }

    // Creates the final as a child of the level before injection and initialisation, so the level
    // can find it there. The level index is written first because initialisation decides from it
    // whether the final plays: Build(1) sets up a target with a minimum level of 1, but not with
    // 3.
    void Build(int levelIndex) {
        m_data.GetUser()->Data().CurrentLevelIndex.SetValue(levelIndex);
        engine::GameObject* root = engine::GameObject::Create("Fight");
        m_level = root->AddComponent<TestCustomLevel>();
        m_final = MakeFinal(&root->GetTransform());
        m_final->GetTransform().SetPosition({2.0f, 0.0f, 0.0f});
        m_level->InjectDependencies(*m_container);
        m_level->Initialize(nullptr);
        // The player's start made its body anew from the worn skin; the test gives it its own.
        GiveBody(*m_player);
        Frames(40);
    }

    /// The player wins the fight; seated on the catapult when the final plays.
    void Win() {
        m_level->ShowLevelResult(true, 0.0f, 0.0f, {m_player});
        Frames(60);
    }

    // Stands in for the power bar: the ratio goes out on the bus whether or not the final is
    // listening at that moment.
    void Power(float ratio) { m_bus->Fire<CatapultPowerSignal>(GameSignals::CatapultPower, ratio); }
    // Being seated is read from the hierarchy: the player's body hangs on the catapult's anchor.
    // Without a body the answer is false.
    bool Seated() const {
        return m_player->PersonMesh() != nullptr &&
               m_player->PersonMesh()->GetTransform().Parent() == m_final->Catapult()->PersonAnchor();
    }

    std::shared_ptr<GameCoreConfig> m_coreConfig = std::make_shared<GameCoreConfig>();
    std::shared_ptr<GameCoreDataModel> m_coreData = std::make_shared<GameCoreDataModel>();
    std::shared_ptr<testsupport::CountingLevelResult> m_result =
        std::make_shared<testsupport::CountingLevelResult>();
    // Both point to components owned by the scene, and a second Build in the same test overwrites
    // them.
    TestCustomLevel* m_level = nullptr;
    finaltest::RecordingFinalController* m_final = nullptr;
};

TEST_F(CustomLevelTest, BelowTheMinimumLevelTheCatapultShowsButAWinIsAcceptedAsOnAnySubLevel) {
    // Replaces the constructor's value before Build, while it can still affect the level.
    m_finalConfig->m_minLevel = 3;
    Build(1);
    EXPECT_EQ(m_final->TargetModel(), nullptr) << "not activated: no target is set up";
    Win();
    EXPECT_FALSE(Seated());
    EXPECT_EQ(m_result->completes, 1);
    m_level->ShowLevelResult(true, 0.0f, 0.0f, {m_player});
    Frames(5);
    EXPECT_EQ(m_result->completes, 1) << "a second result is ignored";
}

TEST_F(CustomLevelTest, AWonLastSubLevelSeatsThePlayerAndOnePowerSignalThrowsOnceToTheLevelsEnd) {
    Build(1);
    ASSERT_NE(m_final->TargetModel(), nullptr);
    Win();
    EXPECT_TRUE(Seated());
    EXPECT_EQ(m_result->completes, 0) << "the level waits for the final";
    // Both signals are sent without a frame between them. The ratio 0.5 takes two of the five
    // parts, so three remain once the outcome is stored.
    Power(0.5f);
    Power(0.9f);
    Frames(60 * 2);
    EXPECT_EQ(m_final->DestroyableFinalTargetParts().size(), 2u)
        << "the first power throws, the second is not heard";
    Frames(60 * 8);
    EXPECT_EQ(m_data.GetGameData()->Data().CurrentFinalTargetRemainingParts, 3);
    EXPECT_EQ(m_result->completes, 1);
    EXPECT_TRUE(m_coreData->LastSessionData()->IsWin);

    SessionArgs session;
    m_level->OnSessionArgsFill(session);
    const auto money = session.GetWidgetArgs<MoneyProfitData>();
    ASSERT_NE(money, nullptr);
    EXPECT_DOUBLE_EQ(money->SoftMoneyProfit, 100.0) << "parts are left: the final's coins wait";
    EXPECT_EQ(money->Multiplier, 0);
}

// A ratio of 0.1 hits nothing. The fight itself was won, so the session says so even though the
// level has not been completed yet.
TEST_F(CustomLevelTest, AMissStillWinsTheLevelAndOffersTheRetry) {
    Build(1);
    Win();
    Power(0.1f);
    Frames(60 * 6);
    EXPECT_EQ(m_result->completes, 0) << "the lose-final panel's retry or its coins end the level";
    EXPECT_TRUE(m_coreData->LastSessionData()->IsWin);
}

TEST_F(CustomLevelTest, ALevelLeftDuringTheAimBarsPauseOrTheFinalsOutcomeRunsNothingAfterwards) {
    // Left after the power, before the bar's pause has passed: the throw never comes.
    Build(1);
    Win();
    Power(0.5f);
    // Half of the sixty frames used elsewhere as a unit, short enough to fall inside the bar's
    // pause.
    Frames(30);
    m_level->DeInitialize();
    Frames(60 * 8);
    EXPECT_TRUE(m_finished.empty()) << "no throw, not even one at nothing";
    EXPECT_TRUE(m_final->DestroyableFinalTargetParts().empty());
    EXPECT_EQ(m_data.GetGameData()->Data().CurrentFinalTargetRemainingParts, 5);
    EXPECT_EQ(m_result->completes, 0);
    // The first level is removed, and a frame passes, before another is built with the same player
    // and bus.
    engine::Object::Destroy(&m_level->GetGameObject());
    Frames(1);

    // Left in the pause between the final's end and the level's outcome: no outcome.
    m_data.GetGameData()->Data().CurrentFinalTargetRemainingParts = -1;
    m_finished.clear();
    Build(1);
    Win();
    Power(0.5f);
    // Advances frame by frame and stops on the very frame in which the final reports its end. One
    // long run would pass over the gap between that report and the level's outcome, which is what
    // the test needs to hit.
    for (int i = 0; i < 60 * 10 && m_finished.empty(); ++i) {
        Frames(1);
    }
    ASSERT_EQ(m_finished, std::vector<bool>{true});
    m_level->DeInitialize();
    Frames(60 * 4);
    EXPECT_EQ(m_result->completes, 0);
}

TEST_F(CustomLevelTest, TheFinishedTargetsCoinsAndMultiplierReachTheResult) {
    // Set before Build, so the target starts with two parts left from an earlier throw. The ratio
    // 0.5 takes two, 2 - 2 = 0, which finishes the target and releases its 500 coins and the
    // multiplier.
    m_data.GetGameData()->Data().CurrentFinalTargetRemainingParts = 2;
    Build(1);
    Win();
    Power(0.5f);
    Frames(60 * 10);
    EXPECT_EQ(m_data.GetGameData()->Data().CurrentFinalTargetRemainingParts, 0);
    SessionArgs session;
    m_level->OnSessionArgsFill(session);
    const auto money = session.GetWidgetArgs<MoneyProfitData>();
    ASSERT_NE(money, nullptr);
    EXPECT_DOUBLE_EQ(money->SoftMoneyProfit, 100.0 + 500.0) << "the level's coins and the target's";
    EXPECT_EQ(money->Multiplier, 2);
}

} // namespace
