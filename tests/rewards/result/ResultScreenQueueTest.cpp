/*
 * Drives the result screen's queue of steps and checks which panel or module a step brings up,
 * what ends it and when the game returns to the menu. The tests set the step list and flags, call
 * Install, show a result and let simulated seconds pass before they assert. Hiding the current
 * module or result panel moves the queue on, and an empty queue ends the screen; hiding the gift
 * panel ends it at once. CountHubRequests starts the count of menu returns, so its place in a test
 * decides which of them are counted.
 */
#include "engine/log/Log.h"
#include "framework/modules/ModuleShowValidator.h"
#include "game/levels/AbstractCustomLevelInfo.h"
#include "game/levels/BonusLevelGiftPanelData.h"
#include "tests/support/rewards/ResultScreenWorld.h"

#include <gtest/gtest.h>

namespace rewards {
namespace {

using testing::ResultScreenWorld;
using Type = ResultScreenConfig::ResultScreenType;

// These add nothing to Module; the queue reaches them by their registered names.
class TestWheelModule : public framework::Module {};
class TestGiftModule : public framework::Module {};

/// Lets a module show only while allowed.
class SwitchValidator : public framework::ModuleShowValidator {
public:
    bool CanShow(const framework::BaseModule::ArgsPtr&) override { return allowed; }
    bool allowed = true;
};

/// A level object of the kind the tests ask for.
class TestLevel : public game::AbstractCustomLevelInfo, public game::IBonusLevelGift {
public:
    bool IsBonusLevel() const override { return bonus; }
    bool IsMainFightLevel() const override { return mainFight; }
    std::shared_ptr<game::BonusLevelGiftPanelData> GiftPanelData() const override { return gift; }

    bool bonus = false;
    bool mainFight = false;
    std::shared_ptr<game::BonusLevelGiftPanelData> gift = std::make_shared<game::BonusLevelGiftPanelData>();
};

// The module names are the ones that step items and AddSceneModule use. As constants at namespace
// scope, the registrations are done before a test of this file runs. TestLevel is registered under
// a name that differs from its class.
const auto kWheel = engine::TypeRegistration<TestWheelModule>("TestWheelModule").Base<framework::Module>();
const auto kGift = engine::TypeRegistration<TestGiftModule>("TestGiftModule").Base<framework::Module>();
const auto kLevel =
    engine::TypeRegistration<TestLevel>("ResultScreenTestLevel").Base<game::AbstractCustomLevelInfo>();

class ResultScreenQueueTest : public ::testing::Test {
protected:
    /// Makes the game data's current level object one of the given kind.
    TestLevel* PlayedLevel(bool bonus, bool mainFight) {
        engine::GameObject* object = engine::GameObject::Create("Level");
        auto* level = object->AddComponent<TestLevel>();
        // The flags are filled in before the game data gets the level, so it is not handed over
        // while still of the wrong kind.
        level->bonus = bonus;
        level->mainFight = mainFight;
        world.gameData->SetAbstractCustomLevelInfo(level);
        return level;
    }

    engine::LogCapture log;
    ResultScreenWorld world;
};

TEST_F(ResultScreenQueueTest, AWinShowsTheResultPanelAndItsHideRunsTheModuleStepsThenGoesHomeOnce) {
    auto wheel = world.AddSceneModule<TestWheelModule>("TestWheelModule");
    auto wheelValidator = std::make_shared<SwitchValidator>();
    wheel->SetValidator(wheelValidator);
    auto gift = world.AddSceneModule<TestGiftModule>("TestGiftModule");
    auto giftValidator = std::make_shared<SwitchValidator>();
    // The gift module is present in the scene but refuses to show, and the queue must pass over it
    // as it does over a missing one.
    giftValidator->allowed = false;
    gift->SetValidator(giftValidator);
    world.resultScreenConfig->m_resultScreenItems = {ResultScreenWorld::Item(Type::Result),
                                                     ResultScreenWorld::Item(Type::Undefined),
                                                     ResultScreenWorld::Item(Type::Module, "TestWheelModule"),
                                                     ResultScreenWorld::Item(Type::Module, "TestGiftModule")};
    world.Install();
    world.CountHubRequests();

    ASSERT_NE(world.ShowResult(ResultScreenWorld::Outcome(true)), nullptr);
    world.Seconds(1.0f);
    EXPECT_TRUE(world.IsModuleShown());
    EXPECT_TRUE(world.IsShown(ui::UIPanels::ResultPanel));
    // Four items are configured, but the Undefined one does not enter the queue: Result, wheel and
    // gift make 3, counted before the first is taken.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "m_screenQueue.Count 3"));
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Info, "ShowNextScreen [ResultScreenItem m_resultType=Result]"));
    EXPECT_FALSE(world.IsShown(ui::UIPanels::LoadingPanel));

    // The result panel's hide starts the wheel; the panel stays up until the wheel's show has ended.
    world.manager->HidePanel(ui::UIPanels::ResultPanel);
    world.Frames(1);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Info,
                     "ShowNextScreen [ResultScreenItem m_resultType=Module m_moduleName=TestWheelModule]"));
    world.Seconds(1.0f);
    framework::Module* wheelModule = world.controller->Container().TryGetModule("TestWheelModule");
    ASSERT_NE(wheelModule, nullptr);
    EXPECT_TRUE(wheelModule->IsShowed().Value());
    EXPECT_FALSE(world.IsShown(ui::UIPanels::ResultPanel));
    EXPECT_TRUE(world.IsModuleShown());
    // The wheel is still on screen, so the menu must not have been requested yet.
    EXPECT_EQ(world.ReturnsToMenu(), 0);

    // The wheel's hide offers the refused gift; the queue is empty, so the result screen ends.
    world.controller->HideModule("TestWheelModule");
    world.Seconds(1.0f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Queue 0 "));
    EXPECT_FALSE(world.IsModuleShown());
    EXPECT_EQ(world.ReturnsToMenu(), 1);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, ""));
}

TEST_F(ResultScreenQueueTest, AModuleStepIsAwaitedUnderTheModulesOwnName) {
    world.AddSceneModule<TestGiftModule>("TestGiftModule");
    world.AddSceneModule<TestWheelModule>("TestWheelModule");
    world.resultScreenConfig->m_resultScreenItems = {ResultScreenWorld::Item(Type::Module, "TestGiftModule")};
    world.Install();
    world.CountHubRequests();
    world.ShowResult(ResultScreenWorld::Outcome(true));
    world.Seconds(1.0f);
    ASSERT_TRUE(world.controller->Container().TryGetModule("TestGiftModule")->IsShowed().Value());

    // The wheel is shown through the controller, outside the queue, while the gift step waits. If
    // the step took another module's hide for its own, the queue would run empty and the screen
    // would be gone at the next check.
    world.controller->TryShowModule("TestWheelModule");
    world.Seconds(1.0f);
    world.controller->HideModule("TestWheelModule");
    world.Seconds(1.0f);
    EXPECT_TRUE(world.IsModuleShown()) << "another module's hide does not end the step";

    world.controller->HideModule("TestGiftModule");
    world.Seconds(1.0f);
    EXPECT_FALSE(world.IsModuleShown());
    EXPECT_EQ(world.ReturnsToMenu(), 1);
}

TEST_F(ResultScreenQueueTest, AMissingModuleIsSkippedAndAnEmptyQueueGoesHomeAtOnce) {
    // No module of this name is added, so no hide would ever come to move the queue on. The step
    // has to be skipped at once or the screen would stay open.
    world.resultScreenConfig->m_resultScreenItems = {
        ResultScreenWorld::Item(Type::Module, "FortuneWheelModule")};
    world.Install();
    world.CountHubRequests();
    int hides = 0;
    world.signals->Subscribe<framework::HideModuleSignal>(
        [&hides](const framework::HideModuleSignal& signal) {
            // Counts only the result screen's own hide, so the 1 expected below means that it
            // ended exactly once.
            hides += signal.ModuleName == ResultScreenModule::ModuleName ? 1 : 0;
        });
    world.ShowResult(ResultScreenWorld::Outcome(true));
    world.Seconds(1.0f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "the module 'FortuneWheelModule' is not shown"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Queue 0 "));
    EXPECT_FALSE(world.IsModuleShown());
    EXPECT_EQ(hides, 1);
    EXPECT_EQ(world.ReturnsToMenu(), 1);
}

// One row of the table: the restarts left and the flag go in, and the panel is the one that must
// show.
struct LoseRoute {
    int restarts;
    bool showLosePanelOnLose;
    const char* panel;
};

// WithParamInterface adds the parameter alone; TestWithParam would bring in a second testing::Test
// base beside the one from the fixture.
class LoseRoutingTest : public ResultScreenQueueTest, public ::testing::WithParamInterface<LoseRoute> {};

TEST_P(LoseRoutingTest, ALossShowsTheLoseOrRestartPanelByRestartsLeftAndTheLosePanelFlag) {
    world.resultScreenConfig->m_showLosePanelOnLose = GetParam().showLosePanelOnLose;
    world.Install();
    world.ShowResult(ResultScreenWorld::Outcome(false, GetParam().restarts));
    world.Seconds(1.0f);
    for (const char* panel :
         {ui::UIPanels::LosePanel, ui::UIPanels::RestartPanel, ui::UIPanels::ResultPanel}) {
        // All three panels are checked, so a row also proves that the other two stay hidden. The
        // std::string makes this a comparison of text and not of pointers.
        EXPECT_EQ(world.IsShown(panel), std::string(panel) == GetParam().panel) << panel;
    }
}

// Restarts decide first: the rows with 1 and 2 left lead to the restart panel, one with the flag
// true and one with it false. At 0 the flag chooses between the lose panel and the result panel.
INSTANTIATE_TEST_SUITE_P(Routes, LoseRoutingTest,
                         ::testing::Values(LoseRoute{0, true, ui::UIPanels::LosePanel},
                                           LoseRoute{1, true, ui::UIPanels::RestartPanel},
                                           LoseRoute{2, false, ui::UIPanels::RestartPanel},
                                           LoseRoute{0, false, ui::UIPanels::ResultPanel}));

TEST_F(ResultScreenQueueTest, TheResultStepIsSkippedOnlyAfterTheFinalThrowOfTheLevelJustPlayedWasGivenUp) {
    world.Install();
    // Set once and not touched again by the test. The levels given in the two halves differ in
    // mainFight: with false the result panel shows, with true it is skipped and the menu follows.
    world.gameData->IsFinalFailed = true;
    PlayedLevel(false, false);
    world.ShowResult(ResultScreenWorld::Outcome(true));
    world.Seconds(1.0f);
    EXPECT_TRUE(world.IsShown(ui::UIPanels::ResultPanel)) << "the flag left from start-up does not count";
    // Ends the first screen before the count starts, so the 1 expected below belongs to the second
    // show.
    world.controller->HideModule(ResultScreenModule::ModuleName);
    world.Seconds(1.0f);

    world.CountHubRequests();
    PlayedLevel(false, true);
    world.ShowResult(ResultScreenWorld::Outcome(true));
    world.Seconds(1.0f);
    EXPECT_FALSE(world.IsShown(ui::UIPanels::ResultPanel));
    EXPECT_EQ(world.ReturnsToMenu(), 1);
}

TEST_F(ResultScreenQueueTest, TheGiftPanelStepRunsAfterABonusLevelOnlyAndItsHideEndsTheScreen) {
    world.AddSceneModule<TestWheelModule>("TestWheelModule");
    // With the gift first and the wheel second, an ordinary level passes over the gift and lands
    // on the wheel, while a bonus level stops at the gift.
    world.resultScreenConfig->m_resultScreenItems = {
        world.GiftPanelItem(), ResultScreenWorld::Item(Type::Module, "TestWheelModule")};
    world.Install();
    world.CountHubRequests();
    PlayedLevel(false, false);
    world.ShowResult(ResultScreenWorld::Outcome(true));
    world.Seconds(1.0f);
    EXPECT_FALSE(world.IsShown(ui::UIPanels::BonusLevelGiftPanel)) << "skipped after an ordinary level";
    world.controller->HideModule("TestWheelModule");
    world.Seconds(1.0f);
    EXPECT_EQ(world.ReturnsToMenu(), 1);

    PlayedLevel(true, false);
    world.ShowResult(ResultScreenWorld::Outcome(true));
    world.Seconds(1.0f);
    ASSERT_TRUE(world.IsShown(ui::UIPanels::BonusLevelGiftPanel));
    world.manager->HidePanel(ui::UIPanels::BonusLevelGiftPanel);
    world.Seconds(1.0f);
    EXPECT_FALSE(world.IsModuleShown());
    EXPECT_EQ(world.ReturnsToMenu(), 2) << "the gift ends the screen though the wheel step is left";
    // Null shows that the wheel hidden in the first half has left the container and was not
    // started again.
    EXPECT_EQ(world.controller->Container().TryGetModule("TestWheelModule"), nullptr);
}

TEST_F(ResultScreenQueueTest, ARestartFromOutsideTakesTheScreenDownWithItsResultPanel) {
    world.Install();
    world.ShowResult(ResultScreenWorld::Outcome(true));
    world.Seconds(1.0f);
    ASSERT_TRUE(world.IsShown(ui::UIPanels::ResultPanel));
    // The request comes through the hub and nothing hides the panel directly, so the screen has to
    // take its own panel down.
    world.hub->OnLevelRestart();
    world.Seconds(1.0f);
    EXPECT_FALSE(world.IsModuleShown());
    EXPECT_FALSE(world.IsShown(ui::UIPanels::ResultPanel));
}

// Accepted as module arguments by its base type but not a level result, so the mismatch can only
// be found at run time.
struct ForeignArgs : framework::BaseModule::AbstractArgs {};

// Null arguments give a warning and foreign ones an error, yet both end alike: no result panel and
// one return to the menu, which takes the count from 1 to 2.
TEST_F(ResultScreenQueueTest, AShowWithoutALevelResultOrWithForeignArgumentsSkipsTheResultStep) {
    world.Install();
    world.CountHubRequests();
    world.controller->TryShowModule(ResultScreenModule::ModuleName, nullptr);
    world.Seconds(1.0f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "shown without a level result"));
    EXPECT_FALSE(world.IsShown(ui::UIPanels::ResultPanel));
    EXPECT_EQ(world.ReturnsToMenu(), 1);

    world.controller->TryShowModule(ResultScreenModule::ModuleName, std::make_shared<ForeignArgs>());
    world.Seconds(1.0f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "was shown with arguments that are not"));
    EXPECT_FALSE(world.IsShown(ui::UIPanels::ResultPanel));
    EXPECT_EQ(world.ReturnsToMenu(), 2);
}

class FrameworkQueueTest : public ::testing::Test {
protected:
    engine::LogCapture log;
    // This world needs options of its own, so the fixture cannot reuse ResultScreenQueueTest,
    // whose world is built with the defaults.
    ResultScreenWorld world{ResultScreenWorld::Options{{}, true, true}};
};

TEST_F(FrameworkQueueTest, StepsNotMarkedForTheOutcomeAreSkippedAndTheNextModuleShowsOnItsOwn) {
    world.AddSceneModule<TestWheelModule>("TestWheelModule");
    world.AddSceneModule<TestGiftModule>("TestGiftModule");
    auto winOnly = ResultScreenWorld::Item(Type::Result);
    // The mark applies to this step alone. The gift module is listed twice, once barred on defeat
    // and once not, which shows that the outcome is checked per step and not per module.
    winOnly.m_onDefeat = false;
    auto skipped = ResultScreenWorld::Item(Type::Module, "TestGiftModule");
    skipped.m_onDefeat = false;
    world.resultScreenConfig->m_resultScreenItems = {ResultScreenWorld::Item(Type::Module, "TestWheelModule"),
                                                     skipped, winOnly,
                                                     ResultScreenWorld::Item(Type::Module, "TestGiftModule")};
    world.Install();
    world.CountHubRequests();
    world.ShowResult(ResultScreenWorld::Outcome(false));
    world.Seconds(1.0f);
    ASSERT_TRUE(world.controller->Container().TryGetModule("TestWheelModule")->IsShowed().Value());

    world.controller->HideModule("TestWheelModule");
    world.Seconds(1.0f);
    // The wheel's one hide carries the queue past both barred steps to the last one. The texts
    // hold two spaces after the word show, and the match needs them.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info,
                             "Not show  [ResultScreenItem m_resultType=Module m_moduleName=TestGiftModule]"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Not show  [ResultScreenItem m_resultType=Result]"));
    // A loss brings up the lose panel through the Result step, so with that step skipped the panel
    // must stay away.
    EXPECT_FALSE(world.IsShown(ui::UIPanels::LosePanel));
    EXPECT_TRUE(world.controller->Container().TryGetModule("TestGiftModule")->IsShowed().Value());
    world.controller->HideModule("TestGiftModule");
    world.Seconds(1.0f);
    EXPECT_EQ(world.ReturnsToMenu(), 1);
}

} // namespace
} // namespace rewards
