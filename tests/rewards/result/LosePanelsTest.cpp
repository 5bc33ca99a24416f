/*
 * Checks the ways out of a lost level on three kinds of panel: the game's lose panel opened
 * through the result screen, the final lose panel with its own restart callback, and the
 * framework's panel assembled by hand. Each fixture installs the world and attaches its counters
 * before the panel appears. The tests then press buttons, advance time to either side of a delay
 * and compare restarts, menu returns, ads and analytics. Many press twice or remove the panel
 * early, since an outcome must happen once or not at all.
 */
#include "engine/ui/Text.h"
#include "game/levels/LoseFinalPanelData.h"
#include "rewards/result/LosePanelData.h"
#include "rewards/result/lose/CustomLoseFinalPanel.h"
#include "rewards/result/lose/LosePanel.h"
#include "rewards/result/widgets/TimerWidget.h"
#include "tests/support/rewards/ResultScreenWorld.h"

#include <gtest/gtest.h>

namespace rewards {
namespace {

using testing::ResultScreenWorld;
constexpr const char* kLose = ui::UIPanels::LosePanel;

class GameLosePanelTest : public ::testing::Test {
protected:
    /// A lost level with no restarts left, on the given sub-level.
    void ShowLoss(bool reloadSegment, int subLevel) {
        // Set before Install, so the world is put together with the flag already in place.
        world.gameConfig->m_isAdsReloadSegment = reloadSegment;
        world.Install();
        // Counting starts before the result is shown, so a restart or menu return requested by the
        // panel cannot be missed.
        world.CountHubRequests();
        world.user->Data().CurrentSubLevel.SetValue(subLevel);
        world.user->Data().CurrentLevelIndex.SetValue(2);
        world.ShowResult(ResultScreenWorld::Outcome(false));
        world.Seconds(0.5f);
        ASSERT_TRUE(world.IsShown(kLose));
    }
    // The result of Find is dereferenced directly, so the name has to exist in the panel, though
    // its object may be inactive.
    bool Active(const char* name) const { return world.Find(kLose, name)->ActiveInHierarchy(); }

    engine::LogCapture log;
    ResultScreenWorld world;
};

TEST_F(GameLosePanelTest, TheFreeReplayClosesTheCurtainTriesTheInterstitialAndReplaysTheLevel) {
    ShowLoss(false, 0);
    // ShowLoss sets the level index to 2, which is reported counting from one as L_3.
    EXPECT_TRUE(ResultScreenWorld::Has(world.TakePublisherCalls(), "failLevel L_3"));
    EXPECT_TRUE(Active("FreeButton"));
    EXPECT_FALSE(Active("ReviveButton"));
    EXPECT_FALSE(Active("NoThanksButton"));
    ASSERT_TRUE(world.Press(kLose, "FreeButton"));
    EXPECT_FALSE(world.Press(kLose, "FreeButton"));
    EXPECT_TRUE(ResultScreenWorld::Has(world.TakePublisherCalls(), "isAdBeOpenInLevel game_fail"));
    // The two waits bracket the curtain: nothing has happened at 0.9 s, and by 1.1 s the
    // interstitial has been tried and the replay requested.
    world.Seconds(0.9f);
    EXPECT_TRUE(world.ads->interstitials.empty());
    EXPECT_EQ(world.LevelRestarts(), 0);
    world.Seconds(0.2f);
    EXPECT_EQ(world.ads->interstitials, std::vector<std::string>{"after_sublevel_failed"});
    EXPECT_EQ(world.LevelRestarts(), 1);
    world.Seconds(1.0f);
    EXPECT_FALSE(world.IsShown(kLose));
    EXPECT_FALSE(world.IsModuleShown()) << "a replay takes the result screen down";
}

TEST_F(GameLosePanelTest, AShownInterstitialHoldsTheReplayUntilItCloses) {
    // By default an interstitial is recorded but not shown, and the replay goes on at once. With
    // this flag it stays open until the test closes it.
    world.ads->showInterstitials = true;
    ShowLoss(false, 0);
    ASSERT_TRUE(world.Press(kLose, "FreeButton"));
    // Well past the moment at which the replay would run without an open interstitial.
    world.Seconds(1.5f);
    EXPECT_EQ(world.LevelRestarts(), 0);
    world.ads->CloseInterstitial();
    EXPECT_EQ(world.LevelRestarts(), 1);
    // A repeated close must not request a second replay.
    world.ads->CloseInterstitial();
    EXPECT_EQ(world.LevelRestarts(), 1);
}

TEST_F(GameLosePanelTest, TheReloadSegmentOnTheFirstSubLevelGivesUpFromTheFreeButton) {
    ShowLoss(true, 0);
    EXPECT_TRUE(Active("FreeButton"));
    EXPECT_TRUE(world.analytics->Take().empty()) << "no revive offer on the first sub-level";
    ASSERT_TRUE(world.Press(kLose, "FreeButton"));
    world.Seconds(1.2f);
    EXPECT_EQ(world.ads->interstitials, std::vector<std::string>{"after_sublevel_failed"});
    // With the segment flag on, the same free button leads to the menu instead of a replay, after
    // the same curtain and interstitial attempt.
    EXPECT_EQ(world.ReturnsToMenu(), 1);
    EXPECT_EQ(world.LevelRestarts(), 0);
}

TEST_F(GameLosePanelTest, TheReloadSegmentLaterOffersARevivePlusAGiveUpAfterThreeSeconds) {
    ShowLoss(true, 1);
    EXPECT_EQ(world.analytics->Take(),
              std::vector<std::string>{ResultScreenWorld::Popup("offer_show_popup", "revive_level")});
    EXPECT_TRUE(Active("ReviveButton"));
    EXPECT_FALSE(Active("FreeButton"));
    EXPECT_FALSE(Active("NoThanksButton"));
    // With the 0.5 s in ShowLoss this makes 3.1 s, just past the three-second delay.
    world.Seconds(2.6f);
    EXPECT_TRUE(Active("NoThanksButton"));

    ASSERT_TRUE(world.Press(kLose, "ReviveButton"));
    EXPECT_EQ(world.analytics->Take(),
              std::vector<std::string>{ResultScreenWorld::Popup("offer_accept_popup", "revive_level")});
    // The request is there directly after the press, with no publisher video to wait for as on the
    // final lose panel.
    ASSERT_EQ(world.ads->requests.size(), 1u);
    EXPECT_EQ(world.ads->requests.front().placement, "revive_level");
    ASSERT_TRUE(world.ads->Succeed());
    // Giving up disappears as soon as the video succeeds, before the curtain has closed, so it
    // cannot compete with the revive on its way.
    EXPECT_FALSE(Active("NoThanksButton"));
    world.Seconds(1.2f);
    EXPECT_TRUE(world.ads->interstitials.empty()) << "a revive for a video shows no interstitial";
    EXPECT_EQ(world.LevelRestarts(), 1);
}

TEST_F(GameLosePanelTest, GivingUpRunsOnceAndGoesHome) {
    ShowLoss(true, 1);
    world.Seconds(3.1f);
    world.analytics->Take();
    ASSERT_TRUE(world.Press(kLose, "NoThanksButton"));
    // Whether this press is accepted does not matter. One skip event and one return to the menu
    // show that it had no effect.
    world.Press(kLose, "NoThanksButton");
    EXPECT_EQ(world.analytics->Take(),
              std::vector<std::string>{ResultScreenWorld::Popup("offer_skip_popup", "revive_level")});
    world.Seconds(1.2f);
    EXPECT_EQ(world.ReturnsToMenu(), 1);
    world.Seconds(1.0f);
    EXPECT_FALSE(world.IsModuleShown());
    EXPECT_FALSE(world.IsShown(kLose));
}

TEST_F(GameLosePanelTest, TheCurtainsPendingStepDiesWithThePanel) {
    ShowLoss(false, 0);
    ASSERT_TRUE(world.Press(kLose, "FreeButton"));
    // Half a second lies before the curtain's step at about one second, so the removal hits it
    // while it is still pending.
    world.Seconds(0.5f);
    world.manager->HidePanel(kLose, nullptr, true);
    world.Seconds(2.0f);
    EXPECT_FALSE(world.IsShown(kLose));
    EXPECT_EQ(world.LevelRestarts(), 0);
    EXPECT_TRUE(world.ads->interstitials.empty());
}

class FinalLosePanelTest : public ::testing::Test {
protected:
    // The platform settings enter the world at construction, so a derived fixture has to pass them
    // here to change which ads are ready.
    explicit FinalLosePanelTest(publisher::SimulatedPlatformSettings platform = {})
        : world(ResultScreenWorld::Options{std::move(platform)}) {}

    void ShowFinalLose() {
        world.Install();
        world.CountHubRequests();
        // Cleared first, so that finding it true after giving up can be put down to the panel.
        world.gameData->IsFinalFailed = false;
        world.user->SetCoinsCount(10);
        auto data = std::make_shared<game::LoseFinalPanelData>();
        data->SoftMoneyProfit = 100;
        // This panel restarts through the callback in its data, so the fixture keeps a counter of
        // its own beside the hub counters.
        data->EventRestartFinal = [this] { ++restarts; };
        world.manager->ShowPanel(ui::UIPanels::LoseFinalPanel, data, world.app);
        world.Seconds(0.5f);
        ASSERT_TRUE(world.IsShown(ui::UIPanels::LoseFinalPanel));
        ASSERT_TRUE(world.IsShown(ui::UIPanels::CoinsPanel));
    }

    engine::LogCapture log;
    ResultScreenWorld world;
    int restarts = 0;
};

TEST_F(FinalLosePanelTest, AnotherThrowWaitsForThePublishersVideoThenTheFrameworksAndRestartsOnce) {
    ShowFinalLose();
    EXPECT_EQ(world.analytics->Take(),
              std::vector<std::string>{ResultScreenWorld::Popup("offer_show_popup", "revive_final")});
    EXPECT_EQ(world.Find(ui::UIPanels::LoseFinalPanel, "Coins")->GetComponent<engine::Text>()->GetText(),
              "+100");
    ASSERT_TRUE(world.Press(ui::UIPanels::LoseFinalPanel, "ReviveButton"));
    // The publisher's video comes first. The framework request appears while time advances, and
    // its success is what leads to the restart.
    EXPECT_TRUE(world.ads->requests.empty());
    world.Press(ui::UIPanels::LoseFinalPanel, "ReviveButton");
    world.Seconds(0.7f);
    ASSERT_EQ(world.ads->requests.size(), 1u) << "one video for two presses";
    EXPECT_EQ(world.ads->requests.front().placement, "revive_final");
    EXPECT_EQ(world.analytics->Take(),
              std::vector<std::string>{ResultScreenWorld::Popup("offer_accept_popup", "revive_final")});
    EXPECT_TRUE(ResultScreenWorld::Has(world.TakePublisherCalls(), "TJCustomEvent ad_video_ready"));
    ASSERT_TRUE(world.ads->Succeed());
    world.Seconds(1.2f);
    EXPECT_EQ(restarts, 1);
    // The retry has been paid for with a video, so no interstitial follows it.
    EXPECT_TRUE(world.ads->interstitials.empty());
    world.Seconds(1.0f);
    EXPECT_FALSE(world.IsShown(ui::UIPanels::LoseFinalPanel));
    EXPECT_FALSE(world.IsShown(ui::UIPanels::CoinsPanel));
}

TEST_F(FinalLosePanelTest, GivingUpFliesTheCoinsSavesThemAndCompletesTheLevelOnce) {
    ShowFinalLose();
    // Half a second after opening it is too early to give up; 3.0 s later the button is open.
    EXPECT_FALSE(world.CanPress(ui::UIPanels::LoseFinalPanel, "NoThanksButton"));
    world.Seconds(3.0f);
    world.analytics->Take();
    ASSERT_TRUE(world.Press(ui::UIPanels::LoseFinalPanel, "NoThanksButton"));
    world.Press(ui::UIPanels::LoseFinalPanel, "NoThanksButton");
    EXPECT_EQ(world.analytics->Take(),
              std::vector<std::string>{ResultScreenWorld::Popup("offer_skip_popup", "revive_final")});
    EXPECT_TRUE(world.gameData->IsFinalFailed);
    // 10 coins plus the profit of 100, credited with the press while the flying coins are still
    // under way.
    EXPECT_EQ(world.user->CoinsCount(), 110.0);
    EXPECT_NE(world.store->GetString("Modules.Core.Modules.Scripts.Model.User.User").find("110"),
              std::string::npos)
        << "the coins are saved";
    EXPECT_EQ(world.LevelCompletes(), 0) << "the level completes once the coins have landed";
    world.Seconds(3.0f);
    EXPECT_EQ(world.LevelCompletes(), 1);
    EXPECT_FALSE(world.IsShown(ui::UIPanels::LoseFinalPanel));
    ASSERT_TRUE(world.ads->requests.empty());
}

class FinalLoseNoAdTest : public FinalLosePanelTest {
protected:
    // Marks the publisher's ad for this panel as not ready before the world is built, so the panel
    // opens without it.
    FinalLoseNoAdTest()
        : FinalLosePanelTest(
              publisher::testing::With([](auto& s) { s.adReady["level_fail_mfzs"] = false; })) {}
};

TEST_F(FinalLoseNoAdTest, WithoutThePublishersVideoThereIsNoRetry) {
    ShowFinalLose();
    EXPECT_FALSE(world.Find(ui::UIPanels::LoseFinalPanel, "ReviveButton")->ActiveInHierarchy());
    auto* panel = world.manager->TryGetPanel<CustomLoseFinalPanel>(ui::UIPanels::LoseFinalPanel);
    ASSERT_NE(panel, nullptr);
    world.analytics->Take();
    // The button is hidden, so the method is called directly. This checks that it refuses by
    // itself instead of relying on the button.
    panel->OnRestartFinal();
    world.Seconds(1.5f);
    EXPECT_TRUE(world.ads->requests.empty()) << "the framework video waits for the publisher's";
    EXPECT_EQ(restarts, 0);
    EXPECT_TRUE(world.analytics->Take().empty());
}

/// The framework's lose panel outside any template: a countdown widget and the data.
class FrameworkLosePanelTest : public ::testing::Test {
protected:
    // Works for a panel type that has the members used below. The timer is attached and the
    // dependencies are injected before Initialize passes the data, and ShowPanel comes last.
    template <typename Panel>
    Panel* Make() {
        world.Install();
        world.CountHubRequests();
        engine::GameObject* object = engine::GameObject::Create("LosePanel");
        auto* panel = object->AddComponent<Panel>();
        auto* timerObject = engine::GameObject::Create("Timer", &object->GetTransform());
        panel->m_timerWidget = timerObject->AddComponent<TimerWidget>();
        panel->InjectDependencies(*world.app);
        auto data = std::make_shared<RestartPanelData>();
        // Counts how often the panel gives up, whether by countdown or by a direct call.
        data->EventReturnToMenu = [this] { ++gaveUp; };
        panel->Initialize(data);
        panel->ShowPanel(true);
        return panel;
    }

    engine::LogCapture log;
    ResultScreenWorld world;
    int gaveUp = 0;
};

TEST_F(FrameworkLosePanelTest, TheCountdownGivesUpOnceAndTheRevivePaysAVideo) {
    LosePanel* panel = Make<LosePanel>();
    EXPECT_EQ(world.analytics->Take(),
              std::vector<std::string>{ResultScreenWorld::Popup("offer_show_popup", "level_revive")});
    // 4.9 s and 5.1 s bracket a countdown of five seconds.
    world.Seconds(4.9f);
    EXPECT_EQ(gaveUp, 0);
    world.Seconds(0.2f);
    EXPECT_EQ(gaveUp, 1);
    EXPECT_EQ(world.analytics->Take(),
              std::vector<std::string>{ResultScreenWorld::Popup("offer_skip_popup", "level_revive")});
    // The countdown has already given up, so asking again must change nothing.
    panel->OnReturnToMenu();
    EXPECT_EQ(gaveUp, 1);
}

TEST_F(FrameworkLosePanelTest, TheRestartPanelRevivesAtOnceWithoutAVideo) {
    // Held as a LosePanel, so the different behaviour of RestartPanel has to show through the base
    // type.
    LosePanel* panel = Make<RestartPanel>();
    world.analytics->Take();
    panel->OnRestartLevel();
    EXPECT_EQ(world.LevelRestarts(), 1);
    EXPECT_TRUE(world.ads->requests.empty());
    EXPECT_TRUE(world.analytics->Take().empty());
    // Longer than the five-second countdown, which would have given up by now had the revive not
    // ended it.
    world.Seconds(6.0f);
    EXPECT_EQ(gaveUp, 0) << "a revived panel's countdown gives nothing up";
}

TEST_F(FrameworkLosePanelTest, TheRestartPanelsCountdownGivesUpWithoutTheSkipEvent) {
    Make<RestartPanel>();
    world.analytics->Take();
    // The countdown also runs out here, but unlike LosePanel this panel records no
    // offer_skip_popup event.
    world.Seconds(5.2f);
    EXPECT_EQ(gaveUp, 1);
    EXPECT_TRUE(world.analytics->Take().empty());
}

} // namespace
} // namespace rewards
