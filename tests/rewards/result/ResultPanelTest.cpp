/*
 * Shows the result panel in a ResultScreenWorld and checks which widgets come up, in what order,
 * and what the buttons lead to. The widgets form chains: one shows when the one before it is done
 * or has no record to show, so the next button waits for the coins. The tests install the world,
 * show a result and let simulated time pass before looking at objects by name. TimerWidget is
 * tested apart, on an engine with a manual clock.
 */
#include "rewards/result/ResultPanel.h"
#include "engine/core/Engine.h"
#include "engine/time/ManualClock.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rewards/result/ResultWidgetData.h"
#include "rewards/result/widgets/TimerWidget.h"
#include "tests/support/rewards/ResultScreenWorld.h"

#include <gtest/gtest.h>

namespace rewards {
namespace {

using testing::ResultScreenWorld;

class ResultPanelTest : public ::testing::Test {
protected:
    // False means either that the object is missing or that it or one of its parents is inactive.
    bool Active(const char* name) const {
        engine::GameObject* object = world.Find(ui::UIPanels::ResultPanel, name);
        return object != nullptr && object->ActiveInHierarchy();
    }
    // The fallback text lets a missing object or label fail the comparison with a readable value
    // instead of a null access.
    std::string TextOf(const char* name) const {
        engine::GameObject* object = world.Find(ui::UIPanels::ResultPanel, name);
        auto* text = object != nullptr ? object->GetComponentInChildren<engine::Text>() : nullptr;
        return text != nullptr ? text->GetText() : std::string("<none>");
    }

    // Members are built in this order and destroyed in reverse, so the capture exists before the
    // world and outlives it.
    engine::LogCapture log;
    ResultScreenWorld world;
};

TEST_F(ResultPanelTest, AWonLevelWithCoinsShowsItsTitleLevelAndCoinOfferSideBySide) {
    world.multipliers->m_levelMultipliersItems = {{0, {3}}};
    world.Install();
    world.ShowResult(ResultScreenWorld::Outcome(true, 0, 100.0));
    world.Seconds(1.0f);
    ASSERT_TRUE(world.IsShown(ui::UIPanels::ResultPanel));
    EXPECT_TRUE(Active("Rays"));
    EXPECT_TRUE(Active("WinGroup"));
    EXPECT_FALSE(Active("LoseGroup"));
    EXPECT_EQ(TextOf("LevelWidget"), "LEVEL 1");
    EXPECT_TRUE(Active("MoneyWidget"));
    EXPECT_EQ(TextOf("Profit"), "100");
    EXPECT_EQ(TextOf("Times"), "x3");
    // The amount is the profit times the offer: 100 x 3 = 300.
    EXPECT_EQ(TextOf("Amount"), "300");
    EXPECT_FALSE(Active("NextWidget")) << "the next button waits for the coins";
    EXPECT_TRUE(world.IsShown(ui::UIPanels::CoinsPanel));
}

TEST_F(ResultPanelTest, WithoutCoinsTheNextButtonFollowsAndItsPressLeavesBehindTheCurtain) {
    world.Install();
    world.CountHubRequests();
    world.ShowResult(ResultScreenWorld::Outcome(true));
    world.Seconds(1.0f);
    EXPECT_TRUE(Active("NextButton"));
    EXPECT_FALSE(Active("AgainButton"));

    ASSERT_TRUE(world.Press(ui::UIPanels::ResultPanel, "NextButton"));
    EXPECT_FALSE(world.Press(ui::UIPanels::ResultPanel, "NextButton")) << "one press leaves";
    // After 0.9 seconds the panel must still be up and after 1.9 it must be gone, which brackets
    // the moment the curtain has closed.
    world.Seconds(0.9f);
    EXPECT_TRUE(world.IsShown(ui::UIPanels::ResultPanel)) << "the curtain closes first";
    world.Seconds(1.0f);
    EXPECT_FALSE(world.IsShown(ui::UIPanels::ResultPanel));
    EXPECT_EQ(world.ReturnsToMenu(), 1);
}

TEST_F(ResultPanelTest, AfterALossOnlyTheAgainButtonShowsAndItEndsTheResultStep) {
    // With no restarts left, this flag sends a loss to the result panel; when it is true the lose
    // panel would show instead.
    world.resultScreenConfig->m_showLosePanelOnLose = false;
    world.Install();
    world.CountHubRequests();
    world.ShowResult(ResultScreenWorld::Outcome(false));
    world.Seconds(1.0f);
    EXPECT_TRUE(Active("LoseGroup"));
    EXPECT_FALSE(Active("NextButton"));
    ASSERT_TRUE(world.Press(ui::UIPanels::ResultPanel, "AgainButton"));
    world.Seconds(1.5f);
    EXPECT_FALSE(world.IsModuleShown());
    EXPECT_EQ(world.ReturnsToMenu(), 1);
    EXPECT_EQ(world.LevelRestarts(), 0) << "the again button does not replay";
}

TEST_F(ResultPanelTest, AWidgetWithoutItsRecordIsDroppedAndTheNextOfItsChainShowsAtOnce) {
    world.Install();
    // These arguments are built by hand with a title record only and go straight to the
    // controller, so the level and money widgets have nothing to show and the chain passes on to
    // the next button.
    auto args = std::make_shared<game::SessionArgs>();
    args->IsWin = true;
    args->GetOrCreateWidgetArgs<ResultTitleWidgetData>()->IsWin = true;
    world.controller->TryShowModule(ResultScreenModule::ModuleName, args);
    world.Seconds(1.0f);
    ASSERT_TRUE(world.IsShown(ui::UIPanels::ResultPanel));
    EXPECT_FALSE(Active("LevelWidget"));
    EXPECT_FALSE(Active("MoneyWidget"));
    EXPECT_TRUE(Active("NextButton"));
}

TEST_F(ResultPanelTest, APanelShownAgainHidesItsWidgetsAtOnceAndRebuildsItsChains) {
    world.multipliers->m_levelMultipliersItems = {{0, {2}}};
    world.Install();
    world.ShowResult(ResultScreenWorld::Outcome(true, 0, 50.0));
    world.Seconds(1.0f);
    auto* panel = world.manager->TryGetPanel<ResultPanel>(ui::UIPanels::ResultPanel);
    ASSERT_NE(panel, nullptr);
    auto* money = world.Find(ui::UIPanels::ResultPanel, "MoneyWidget")->GetComponent<ui::UiAnimatedWidget>();
    int moneyShows = 0;
    auto counting =
        money->IsShowed().Subscribe([&moneyShows](const bool& shown) { moneyShows += shown ? 1 : 0; });
    // Cleared after subscribing, so that a notification delivered by Subscribe itself is not
    // counted.
    moneyShows = 0;
    panel->ShowPanel(true);
    // No frame has run since ShowPanel, so both the hide and the new show must happen inside that
    // call.
    EXPECT_EQ(moneyShows, 1) << "hidden at once, then shown again by its chain";
    EXPECT_FALSE(Active("NextWidget"));
    money->HideWidget(true);
    EXPECT_TRUE(Active("NextButton")) << "the rebuilt chain goes on";
    // The handler refers to the local moneyShows, while the widget belongs to the fixture's world
    // and outlasts this body, so the subscription has to end first.
    counting.Dispose();
}

TEST(TimerWidgetTest, ACountdownShowsWholeSecondsAndFinishesOnce) {
    engine::Engine engine(std::make_unique<engine::ManualClock>(0.25f));
    engine::GameObject* object = engine::GameObject::Create("Timer");
    auto* timer = object->AddComponent<TimerWidget>();
    auto* label = engine::GameObject::Create("Label", &object->GetTransform())->AddComponent<engine::Text>();
    auto* ring = engine::GameObject::Create("Ring", &object->GetTransform())->AddComponent<engine::Image>();
    timer->m_timeText = label;
    timer->m_progressImage = ring;
    int finished = 0;
    auto data = std::make_shared<TimerWidgetData>();
    data->Seconds = 5.0f;
    data->EventTimerFinished = [&finished](TimerWidget&) { ++finished; };
    timer->ShowWidget(data, true);
    std::vector<std::string> texts;
    // 30 steps of 0.25 seconds make 7.5, which leaves 2.5 seconds after the 5 second countdown in
    // which a second finish would be noticed. A text is stored only when it changes, so the list
    // gives the order of the numbers shown.
    for (int frame = 0; frame < 30; ++frame) {
        engine.Step();
        if (texts.empty() || texts.back() != label->GetText()) {
            texts.push_back(label->GetText());
        }
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"5", "4", "3", "2", "1", "0"}));
    EXPECT_EQ(finished, 1);
    EXPECT_FLOAT_EQ(ring->FillAmount(), 0.0f);

    data->Seconds = 0.0f;
    timer->ShowWidget(data, true);
    EXPECT_EQ(finished, 2) << "no time left finishes inside the show";
    data->Seconds = 5.0f;
    timer->ShowWidget(data, true);
    timer->HideWidget(true);
    // 40 steps are 10 seconds, twice the countdown, so a timer still running would have finished
    // by then.
    engine.Run(40);
    EXPECT_EQ(finished, 2) << "a hidden timer stops";
}

} // namespace
} // namespace rewards
