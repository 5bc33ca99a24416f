/*
 * Drives AbstractCustomLevelInfo through simulated time and checks its effects outside itself: the
 * engine's time scale and fixed step, reported results, the session's title data and the active
 * scene. The fixture gives the engine a manual clock and injects one level; a test that needs
 * other bindings or an environment scene builds its own. DeInitialize has to restore or cancel
 * what the level left behind, so two tests keep stepping after it to show that nothing fires late.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "engine/scene/SceneManager.h"
#include "engine/signals/SignalBus.h"
#include "engine/time/ManualClock.h"
#include "engine/tween/Ease.h"
#include "game/levels/AbstractCustomLevelInfo.h"
#include "game/loop/ILevelResult.h"
#include "game/loop/ResultTitleWidgetData.h"
#include "game/loop/SessionArgs.h"
#include "tests/support/game/CountingLevelResult.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

namespace game {
namespace {

/// A level whose zone names the environment scene "Arena".
class ArenaLevel : public AbstractCustomLevelInfo {
protected:
    std::string GetLightningEnvironmentSceneName() override { return "Arena"; }
};

class LevelObjectBaseTest : public ::testing::Test {
protected:
    LevelObjectBaseTest() : engine(std::make_unique<engine::ManualClock>(0.02f)) {
        container->Bind<ILevelResult>().FromInstance(result);
        container->FinishInstall();
        level = engine::GameObject::Create("Level")->AddComponent<AbstractCustomLevelInfo>();
        level->InjectDependencies(*container);
    }
    ~LevelObjectBaseTest() override { container->Dispose(); }

    void Seconds(float seconds) {
        // Rounds to the nearest whole step: 0.5 / 0.02 is 25, and adding 0.5 before truncating
        // still gives 25. Without the added half, a quotient that floating point leaves just below
        // 25 would lose a step.
        for (int i = 0; i < static_cast<int>(seconds / 0.02f + 0.5f); ++i) {
            engine.Step();
        }
    }
    engine::Time& Time() { return engine.GetTime(); }

    // Shares its name with the namespace. engine:: still finds the namespace, because lookup
    // before :: ignores variables; a bare engine in this class is the member.
    engine::Engine engine;
    std::shared_ptr<engine::DiContainer> container = engine::DiContainer::Create("Level");
    std::shared_ptr<testsupport::CountingLevelResult> result =
        std::make_shared<testsupport::CountingLevelResult>();
    AbstractCustomLevelInfo* level = nullptr;
};

TEST_F(LevelObjectBaseTest, SlowMotionScalesTheFixedStepAndASecondTweenReplacesTheFirst) {
    Time().SetFixedDeltaTime(0.02f);
    level->Initialize(nullptr);
    bool firstDone = false;
    level->SetTimeScale(0.1f, 1.0f, engine::Ease::Linear, [&] { firstDone = true; });
    Seconds(0.5f);
    EXPECT_NEAR(Time().FixedDeltaTime(), 0.02f * Time().TimeScale(), 1e-6f);
    EXPECT_LT(Time().TimeScale(), 1.0f);
    bool secondDone = false;
    // Replaces a tween that still has half a second to run. The wait that follows would be long
    // enough for both, yet only the new callback runs, and the step ends at 0.02 * 0.3 = 0.006.
    level->SetTimeScale(0.3f, 0.2f, engine::Ease::Linear, [&] { secondDone = true; });
    Seconds(1.0f);
    EXPECT_FALSE(firstDone);
    EXPECT_TRUE(secondDone);
    EXPECT_FLOAT_EQ(Time().TimeScale(), 0.3f);
    EXPECT_NEAR(Time().FixedDeltaTime(), 0.006f, 1e-6f);
}

TEST_F(LevelObjectBaseTest, ALevelLeftInSlowMotionRestoresTheScaleAndStepAndTheNextKeepsTheBaseStep) {
    Time().SetFixedDeltaTime(0.02f);
    level->Initialize(nullptr);
    level->SetTimeScale(0.25f, 0.1f, engine::Ease::Linear);
    Seconds(0.3f);
    ASSERT_FLOAT_EQ(Time().TimeScale(), 0.25f);
    level->DeInitialize();
    EXPECT_FLOAT_EQ(Time().TimeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Time().FixedDeltaTime(), 0.02f);

    // A level that starts while the scale is still low takes the step at scale 1 as its base.
    Time().SetTimeScale(0.5f);
    Time().SetFixedDeltaTime(0.01f);
    level->Initialize(nullptr);
    // The base is worked back from the current values: 0.01 / 0.5 = 0.02. Keeping 0.01 would leave
    // the step halved once the scale returned to 1.
    EXPECT_FLOAT_EQ(level->BaseFixedDeltaTime(), 0.02f);
    level->DeInitialize();
}

TEST_F(LevelObjectBaseTest, AcceptedResultsReportAfterTheirDelayAndNotAfterDeInitialise) {
    level->Initialize(nullptr);
    level->AcceptResult(false, 1.0f);
    Seconds(0.5f);
    EXPECT_EQ(result->fails, 0);
    Seconds(0.6f);
    EXPECT_EQ(result->fails, 1);

    // A win of the last (here the only) sub-level completes the level.
    level->AcceptResult(true, 0.0f);
    // A zero delay reports within the call itself, as no step has run.
    EXPECT_EQ(result->completes, 1);

    // Leaves a report pending when the level ends. Stepping for twice its delay shows that it was
    // dropped.
    level->AcceptResult(false, 1.0f);
    level->DeInitialize();
    Seconds(2.0f);
    EXPECT_EQ(result->fails, 1);
}

TEST_F(LevelObjectBaseTest, ALevelEndedWithoutAnOutcomeOfItsOwnTitlesTheResultWithTheLevelsOutcome) {
    auto signals = std::make_shared<engine::SignalBus>();
    signals->DeclareSignal<SessionArgsSignal>().OptionalSubscriber();
    auto scoped = engine::DiContainer::Create("Titled");
    scoped->Bind<engine::SignalBus>().FromInstance(signals);
    scoped->FinishInstall();
    auto* titled = engine::GameObject::Create("Titled")->AddComponent<AbstractCustomLevelInfo>();
    titled->InjectDependencies(*scoped);
    titled->Initialize(nullptr);
    // Completed from the debug console: the level-end state says won, the level object decided nothing.
    auto session = std::make_shared<SessionArgs>();
    session->IsWin = true;
    // AcceptResult was not called, so the level takes the outcome from the session. It fills in
    // the title data while the signal is fired; the check reads it with no step in between.
    signals->Fire<SessionArgsSignal>(session);
    EXPECT_TRUE(session->GetWidgetArgs<ResultTitleWidgetData>()->IsWin);
    titled->DeInitialize();
    scoped->Dispose();
}

TEST_F(LevelObjectBaseTest, ALevelLeftEarlyCancelsItsCurtainStepAndUnloadsAnEnvironmentThatArrivesLate) {
    const std::filesystem::path content =
        std::filesystem::temp_directory_path() / ("blockbout-arena-" + std::to_string(::getpid()));
    std::filesystem::create_directories(content / "scenes");
    std::ofstream(content / "scenes/build.json")
        << R"({"scenes": ["scenes/GameScene.json", "scenes/Arena.json"]})";
    std::ofstream(content / "scenes/GameScene.json") << R"({"objects": [{"name": "Root"}]})";
    std::ofstream(content / "scenes/Arena.json") << R"({"objects": [{"name": "Ground"}]})";
    engine::SceneManager& scenes = engine::SceneManager::Install(engine);
    ASSERT_TRUE(scenes.LoadBuildList(content));
    // GameScene, index 0 in the build list, is loaded first because it has to become the active
    // scene again once Arena is unloaded.
    scenes.LoadSceneAsync(0);
    Seconds(0.1f);

    auto* arena = engine::GameObject::Create("Arena Level")->AddComponent<ArenaLevel>();
    arena->InjectDependencies(*container);
    arena->Initialize(nullptr);
    Seconds(0.1f);
    ASSERT_TRUE(scenes.GetSceneByName("Arena").IsLoaded());
    EXPECT_EQ(scenes.ActiveScene().Name(), "Arena") << "its lighting applies";
    bool curtainStep = false;
    // The level ends with no step after this request, so the curtain step is still pending. The
    // 1.5 s wait would let it run if it had not been cancelled.
    arena->SetTransactPanelOpen(false, [&] { curtainStep = true; });
    arena->DeInitialize();
    Seconds(1.5f);
    EXPECT_FALSE(curtainStep) << "the level is gone: its curtain step is not run";
    EXPECT_FALSE(scenes.GetSceneByName("Arena").IsLoaded());
    EXPECT_EQ(scenes.ActiveScene().Name(), "GameScene");

    // Left before its environment has arrived: the scene goes again as soon as it does.
    arena->Initialize(nullptr);
    // No step separates the two calls, so Arena is still loading and cannot be unloaded yet. Its
    // unload has to follow its arrival, or it would stay loaded with no level to own it.
    arena->DeInitialize();
    Seconds(0.5f);
    EXPECT_FALSE(scenes.GetSceneByName("Arena").IsLoaded());
    EXPECT_EQ(scenes.ActiveScene().Name(), "GameScene");
    std::filesystem::remove_all(content);
}

} // namespace
} // namespace game
