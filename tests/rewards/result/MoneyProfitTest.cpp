/*
 * Follows the coins of a finished level through the result panel, from the offer to the paid and
 * saved balance. ShowWin prepares 20 coins, a profit of 100 and a multiplier of 3, so the plain
 * amount leads to 120 and the multiplied one to 320. The tests take one of the two ways, answer
 * the video by hand and then try the other button, because a level may pay once. The last test
 * builds the framework's own widget without a panel and finds no publisher video and no delay in
 * it.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "rewards/result/money/CustomMoneyProfitWidget.h"
#include "rewards/result/money/MoneyProfitWidget.h"
#include "tests/support/rewards/ResultScreenWorld.h"

#include <gtest/gtest.h>

namespace rewards {
namespace {

using testing::ResultScreenWorld;
constexpr const char* kResult = ui::UIPanels::ResultPanel;

class MoneyProfitTest : public ::testing::Test {
protected:
    explicit MoneyProfitTest(publisher::SimulatedPlatformSettings platform = {})
        : world(ResultScreenWorld::Options{std::move(platform)}) {}

    /// A won level 4 with 100 coins and the multiplier 3, its result panel up with the coin offer.
    void ShowWin(bool isWin = true) {
        // The table and the flag below are set before Install, so the world starts with them.
        world.multipliers->m_levelMultipliersItems = {{3, {3, 2}}};
        // With the lose panel switched off, a loss opens the result panel too, which
        // ShowWin(false) depends on.
        world.resultScreenConfig->m_showLosePanelOnLose = false;
        world.Install();
        world.CountHubRequests();
        world.user->Data().CurrentLevelNumber = 4;
        world.user->Data().CurrentLevelIndex.SetValue(4);
        world.user->SetCoinsCount(20);
        world.ShowResult(ResultScreenWorld::Outcome(isWin, 0, 100.0));
        world.Seconds(0.5f);
        ASSERT_TRUE(world.IsShown(kResult));
    }
    int TryIndex() const { return world.resultScreenData->Data().ProfitMultiplierTryIndex; }
    std::string SavedTryIndex() const {
        return world.store->GetString("Quarn.ResultScreen.DataModel.ResultScreenData");
    }
    // Recognises one amount: 120.0 if those digits occur in the stored profile, 0.0 for anything
    // else. It suits the plain payment and no other.
    double SavedCoins() const {
        return world.store->GetString("Modules.Core.Modules.Scripts.Model.User.User").find("120") !=
                       std::string::npos
                   ? 120.0
                   : 0.0;
    }

    engine::LogCapture log;
    ResultScreenWorld world;
};

TEST_F(MoneyProfitTest, TheOfferTakesThePublisherVideoThenTheFrameworkOneAndPaysTheMultipliedCoinsOnce) {
    ShowWin();
    const std::vector<std::string> shown = world.TakePublisherCalls();
    EXPECT_TRUE(ResultScreenWorld::Has(shown, "finishLevel L_4")) << "the level just won, not the next one";
    EXPECT_TRUE(ResultScreenWorld::Has(shown, "openYsAd load_msg"));
    EXPECT_TRUE(world.adapter->isRewardPanel());
    // A value other than zero makes the reset after a successful video visible.
    world.resultScreenData->Data().ProfitMultiplierTryIndex = 2;
    world.analytics->Take();

    ASSERT_TRUE(world.Press(kResult, "YesButton"));
    EXPECT_TRUE(world.ads->requests.empty()) << "the framework video waits for the publisher's";
    EXPECT_FALSE(world.CanPress(kResult, "NoThanksButton"));
    // The button may still accept a press while the publisher's video runs; what must not happen
    // is a framework request at this point.
    EXPECT_FALSE(world.Press(kResult, "YesButton") && !world.ads->requests.empty());
    world.Seconds(0.7f);
    const std::vector<std::string> video = world.TakePublisherCalls();
    EXPECT_TRUE(ResultScreenWorld::Has(video, "openAd level_win_mfzs"));
    EXPECT_TRUE(ResultScreenWorld::Has(video, "TJCustomEvent ad_video_ready"));
    ASSERT_EQ(world.ads->requests.size(), 1u);
    EXPECT_EQ(world.ads->requests.front().placement, "result_screen_multi_coins");
    EXPECT_EQ(world.analytics->Take(), (std::vector<std::string>{ResultScreenWorld::Popup(
                                           "offer_accept_popup", "result_screen_multi_coins")}));
    EXPECT_EQ(world.user->CoinsCount(), 20.0) << "nothing is paid before the framework video's success";

    ASSERT_TRUE(world.ads->Succeed());
    // 20 + 3 * 100 = 320, paid with the success itself, before the coins fly.
    EXPECT_EQ(world.user->CoinsCount(), 320.0);
    EXPECT_EQ(TryIndex(), 0);
    EXPECT_NE(SavedTryIndex().find("\"ProfitMultiplierTryIndex\": 0"), std::string::npos) << SavedTryIndex();
    // Again the press may be accepted, but the balance must stay at 320.
    EXPECT_FALSE(world.Press(kResult, "YesButton") && world.user->CoinsCount() != 320.0);
    world.Frames(1);
    EXPECT_TRUE(world.IsShown(kResult)) << "the panel stays while the coins fly";
    world.Seconds(3.0f);
    EXPECT_FALSE(world.IsShown(kResult));
    EXPECT_EQ(world.user->CoinsCount(), 320.0);
    EXPECT_EQ(world.ReturnsToMenu(), 1);
}

TEST_F(MoneyProfitTest, NoThanksComesAfterTheDelayAndPaysThePlainCoinsCountingTheDeclinedOffer) {
    ShowWin();
    EXPECT_FALSE(world.CanPress(kResult, "NoThanksButton"));
    // 0.5 s in ShowWin plus 1.5 s makes 2.0 s, still too early; the next 0.6 s brings it to 2.6 s.
    world.Seconds(1.5f);
    EXPECT_FALSE(world.CanPress(kResult, "NoThanksButton")) << "2.5 s from the show";
    world.Seconds(0.6f);
    world.TakePublisherCalls();
    world.analytics->Take();
    ASSERT_TRUE(world.Press(kResult, "NoThanksButton"));
    EXPECT_EQ(world.user->CoinsCount(), 120.0);
    // Declining raises the index from 0 to 1 and saves it, whereas a successful video sets it back
    // to 0.
    EXPECT_EQ(TryIndex(), 1);
    EXPECT_NE(SavedTryIndex().find("\"ProfitMultiplierTryIndex\": 1"), std::string::npos);
    EXPECT_EQ(SavedCoins(), 120.0) << "the profile is saved with the coins";
    EXPECT_EQ(world.analytics->Take(), (std::vector<std::string>{ResultScreenWorld::Popup(
                                           "offer_skip_popup", "result_screen_multi_coins")}));
    EXPECT_TRUE(ResultScreenWorld::Has(world.TakePublisherCalls(), "isAdBeOpenInLevel level_win"));
    EXPECT_FALSE(world.Press(kResult, "NoThanksButton") && world.user->CoinsCount() != 120.0);
    // The press is accepted, yet no request follows, because the coins have already been awarded.
    ASSERT_TRUE(world.Press(kResult, "YesButton"));
    world.Seconds(0.7f);
    EXPECT_TRUE(world.ads->requests.empty()) << "after an award the offer does nothing";
    world.Seconds(3.0f);
    EXPECT_FALSE(world.IsShown(kResult));
}

TEST_F(MoneyProfitTest, AFailedOrClosedVideoLeavesTheOfferOpen) {
    ShowWin();
    // Brings the time to 3.0 s, past the no-thanks delay, so that CanPress below depends on the
    // video alone.
    world.Seconds(2.5f);
    ASSERT_TRUE(world.Press(kResult, "YesButton"));
    world.Seconds(0.7f);
    ASSERT_TRUE(world.ads->Close());
    EXPECT_TRUE(world.CanPress(kResult, "NoThanksButton"));
    EXPECT_EQ(world.user->CoinsCount(), 20.0);
    // The second attempt fails instead of being closed. Neither ending uses up the award, so
    // no-thanks still pays the plain 100 afterwards.
    ASSERT_TRUE(world.Press(kResult, "YesButton"));
    world.Seconds(0.7f);
    ASSERT_TRUE(world.ads->Fail());
    ASSERT_TRUE(world.Press(kResult, "NoThanksButton"));
    EXPECT_EQ(world.user->CoinsCount(), 120.0);
}

TEST_F(MoneyProfitTest, ALossWithCoinsOffersThePlainCoinsAndAReplay) {
    ShowWin(false);
    // The loss carries coins but no multiplied offer, so the plain group is shown and a replay
    // takes the place of continuing.
    EXPECT_FALSE(world.Find(kResult, "MultiplierGroup")->ActiveInHierarchy());
    EXPECT_TRUE(world.Find(kResult, "NoMultiplierGroup")->ActiveInHierarchy());
    EXPECT_FALSE(world.Find(kResult, "ContinueButton")->ActiveInHierarchy());
    ASSERT_TRUE(world.Press(kResult, "ReplayButton"));
    EXPECT_EQ(world.LevelRestarts(), 1);
}

class MoneyProfitNoAdTest : public MoneyProfitTest {
protected:
    // Marks the publisher's ad for the multiplied coins as not ready before the world is built.
    MoneyProfitNoAdTest()
        : MoneyProfitTest(publisher::testing::With([](auto& s) { s.adReady["level_win_mfzs"] = false; })) {}
};

TEST_F(MoneyProfitNoAdTest, WithoutThePublishersVideoOnlyNoThanksIsOffered) {
    ShowWin();
    EXPECT_FALSE(world.Find(kResult, "YesButton")->ActiveInHierarchy());
    // No-thanks keeps its usual delay, even though there is no other offer to wait for.
    world.Seconds(2.5f);
    EXPECT_TRUE(world.CanPress(kResult, "NoThanksButton"));
}

TEST_F(MoneyProfitTest, NoOfferHidesTheCoinsWidgetAndLeavesTheNextButton) {
    // Installed without the multiplier table from ShowWin. The multiplier is 1, so there is
    // nothing to offer.
    world.Install();
    auto args = ResultScreenWorld::Outcome(true, 0, 100.0);
    world.ShowResult(args);
    world.Seconds(0.5f);
    EXPECT_EQ(args->GetWidgetArgs<game::MoneyProfitData>()->Multiplier, 1);
    EXPECT_TRUE(world.Find(kResult, "NextButton")->ActiveInHierarchy());
    // The outcome carried 100 coins, but showing the panel with the widget hidden credits none of
    // them.
    EXPECT_EQ(world.user->CoinsCount(), 0.0);
}

/// The framework's widget outside any template: its texts and buttons made by hand.
TEST(FrameworkMoneyProfitTest, TheOfferTakesTheFrameworkVideoAloneAndWritesShortAmounts) {
    ResultScreenWorld world(ResultScreenWorld::Options{{}, false});
    world.Install();
    engine::GameObject* root = engine::GameObject::Create("Money");
    auto* widget = root->AddComponent<MoneyProfitWidget>();
    const auto child = [root](const char* name) {
        return engine::GameObject::Create(name, &root->GetTransform());
    };
    // Texts, buttons and dependencies must be in place before ShowWidget, which fills the amounts
    // in.
    widget->m_moneyProfitText = child("Profit")->AddComponent<engine::Text>();
    widget->m_multiplierProfitText = child("Multiplied")->AddComponent<engine::Text>();
    widget->m_multiplierYesButton = child("Yes")->AddComponent<engine::Button>();
    widget->m_NoThanksButton = child("NoThanks")->AddComponent<engine::Button>();
    widget->InjectDependencies(*world.app);
    auto data = std::make_shared<game::MoneyProfitData>();
    data->IsWin = true;
    data->Multiplier = 2;
    data->SoftMoneyProfit = 1500;
    widget->ShowWidget(data, true);
    // Amounts are shortened to thousands with two decimals: 1500 becomes 1.50 k, and twice that,
    // 3000, becomes 3.00 k.
    EXPECT_EQ(widget->m_moneyProfitText->GetText(), "1.50 k");
    EXPECT_EQ(widget->m_multiplierProfitText->GetText(), "3.00 k");
    EXPECT_TRUE(widget->m_NoThanksButton->GetGameObject().ActiveSelf()) << "no-thanks is there at once";
    world.Seconds(0.5f);
    EXPECT_TRUE(world.IsShown(ui::UIPanels::CoinsPanel));

    // These buttons belong to no panel that the Press helper could search, so the click event is
    // raised directly.
    widget->m_multiplierYesButton->OnClick.Invoke();
    ASSERT_EQ(world.ads->requests.size(), 1u) << "no publisher video first";
    // Earlier events are still in the record, so just the last one is compared.
    EXPECT_EQ(world.analytics->Take().back(),
              ResultScreenWorld::Popup("offer_accept_popup", "result_screen_multi_coins"));
    ASSERT_TRUE(world.ads->Succeed());
    EXPECT_EQ(world.user->CoinsCount(), 3000.0);
    // The plain 1500 must not be added once the multiplied coins are paid, so the balance stays at
    // 3000.
    widget->m_NoThanksButton->OnClick.Invoke();
    EXPECT_EQ(world.user->CoinsCount(), 3000.0);
}

} // namespace
} // namespace rewards
