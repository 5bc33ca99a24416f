/*
 * Drives AbstractAdManager through a scripted network and checks callbacks, analytics and timing.
 * The tests play the ad network: they ask for an ad, then raise the opened, rewarded, closed or
 * failed reports by hand, in the order under test. Time moves only when the engine runs frames of
 * a manual clock, so the cancel delay, the interstitial cooldown and the load retries can be
 * stepped past exactly. Callbacks are gathered in one text, which also shows their order.
 */
#include "RecordingAnalytics.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/time/ManualClock.h"
#include "framework/ads/AbstractAdManager.h"
#include "framework/ads/CrossPlatformKey.h"
#include "framework/debug/DebugSwitches.h"

#include <gtest/gtest.h>

namespace {

using framework::DebugSwitches;

/// The ad config as a concrete asset with its defaults.
class AdConfig : public framework::AbstractAdConfig {};

/// An ad network the test scripts: readiness flags, a count of loads, and its reports made public.
class ScriptedNetwork : public framework::AbstractAdManager {
public:
    using AbstractAdManager::InterstitialAdClosedEvent;
    using AbstractAdManager::InterstitialAdLoadFailedEvent;
    using AbstractAdManager::InterstitialAdReadyEvent;
    using AbstractAdManager::RewardedVideoAdClosedEvent;
    using AbstractAdManager::RewardedVideoAdOpenedEvent;
    using AbstractAdManager::RewardedVideoAdRewardedEvent;
    using AbstractAdManager::RewardedVideoAdShowFailedEvent;

    // The flags are read whenever the manager asks, so a test can change them between two
    // requests.
    void HideBanner() override {}
    bool rewardedReady = true;
    bool interstitialReady = true;
    bool failLoads = false;
    int interstitialLoads = 0;
    int rewardedShows = 0;

protected:
    void ShowRewardedVideo() override {
        // Counts first and then runs the base version, so the manager's own handling stays in
        // play.
        ++rewardedShows;
        AbstractAdManager::ShowRewardedVideo();
    }
    void ShowBanner() override {}
    void LoadInterstitial() override {
        ++interstitialLoads;
        if (failLoads) {
            // Reports the failure from inside the load call, so the manager must cope with a
            // failed load before LoadInterstitial has returned.
            InterstitialAdLoadFailedEvent();
        }
    }
    void LoadBanner() override {}
    bool IsRewardedVideoReady() override { return rewardedReady; }
    bool IsInterstitialReady() override { return interstitialReady; }
    void OnInitialize() override {}
};

/// A network with its config, analytics and debug switches, on frames of a tenth of a second.
class AdManagerTest : public ::testing::Test {
protected:
    void SetUp() override { Make(true); }
    // Replaces the network with a new one whose counters start at zero, while analytics and engine
    // stay. A test can call it again to change whether debug switches are allowed.
    void Make(bool debugAllowed) {
        m_network = std::make_shared<ScriptedNetwork>();
        m_network->Inject(std::make_shared<AdConfig>(), m_analytics,
                          std::make_shared<DebugSwitches>(debugAllowed, false));
        m_network->Initialize();
    }
    // Each callback appends its own word and a space, so "finished success " records both what ran
    // and in which order. The error word carries the code directly: "error-1 ".
    void Request() {
        m_network->TryShowRewardedVideo(
            [this] { m_callbacks += "closed "; }, [this] { m_callbacks += "finished "; },
            [this] { m_callbacks += "success "; },
            [this](const std::string& code) { m_callbacks += "error" + code + " "; }, "shop");
    }
    // Empties the text as it returns it, so each check sees only what happened since the one
    // before.
    std::string TakeCallbacks() { return std::exchange(m_callbacks, ""); }

    // Declared ahead of the network, so it is destroyed after it.
    engine::Engine m_engine{std::make_unique<engine::ManualClock>(0.1f)};
    engine::LogCapture m_log;
    std::shared_ptr<adstest::RecordingAnalytics> m_analytics =
        std::make_shared<adstest::RecordingAnalytics>();
    std::shared_ptr<ScriptedNetwork> m_network;
    std::string m_callbacks;
};

TEST_F(AdManagerTest, ARewardTwoHundredMillisecondsAfterTheCloseStillCountsAndCancelsNothing) {
    Request();
    m_network->RewardedVideoAdOpenedEvent();
    EXPECT_EQ(m_analytics->Take(), R"(ad_rewarded_start ("placement": "shop"))");
    m_network->RewardedVideoAdClosedEvent();
    EXPECT_EQ(TakeCallbacks(), "closed ");
    // Two frames are 0.2 s, inside the half second in which a reward may still follow the close.
    m_engine.Run(2);
    m_network->RewardedVideoAdRewardedEvent();
    EXPECT_EQ(TakeCallbacks(), "finished success ");
    // Another second passes the end of that period; a cancel still pending would now show up in
    // the analytics.
    m_engine.Run(10);
    EXPECT_EQ(m_analytics->Take(), R"(ad_rewarded_show ("placement": "shop"))");
}

TEST_F(AdManagerTest, ACloseWithoutRewardIsCancelledHalfASecondLater) {
    int canceled = 0;
    m_network->Events().EventRewardedVideoAdCanceled.Add([&] { ++canceled; });
    Request();
    m_network->RewardedVideoAdOpenedEvent();
    m_network->RewardedVideoAdClosedEvent();
    m_analytics->Take();
    // 0.4 s after the close nothing has happened; two more frames make 0.6 s. Checking on either
    // side of 0.5 s keeps the rounding of 0.1 s steps out of the result.
    m_engine.Run(4);
    EXPECT_EQ(canceled, 0);
    m_engine.Run(2);
    EXPECT_EQ(canceled, 1);
    EXPECT_EQ(m_analytics->Take(), R"(ad_rewarded_cancel ("placement": "shop"))");
    EXPECT_EQ(TakeCallbacks(), "closed ");
}

TEST_F(AdManagerTest, ARewardAfterTheGracePeriodIsReportedOnceAsTheCancel) {
    Request();
    m_network->RewardedVideoAdOpenedEvent();
    m_network->RewardedVideoAdClosedEvent();
    // 0.6 s, so the cancel is already reported, and Take below clears it. The late reward may then
    // add neither an event nor a callback, only the warning.
    m_engine.Run(6);
    m_analytics->Take();
    m_network->RewardedVideoAdRewardedEvent();
    EXPECT_EQ(m_analytics->Take(), "");
    EXPECT_EQ(TakeCallbacks(), "closed ");
    EXPECT_TRUE(
        m_log.Contains(engine::LogLevel::Warning, "came after the rewarded video 'shop' was reported"));
}

TEST_F(AdManagerTest, ARewardBeforeTheCloseFinishesAtTheRewardAndSucceedsAtTheClose) {
    Request();
    m_network->RewardedVideoAdOpenedEvent();
    m_network->RewardedVideoAdRewardedEvent();
    // The reward alone gives "finished"; "success" has to wait until the player has closed the
    // video.
    EXPECT_EQ(TakeCallbacks(), "finished ");
    m_analytics->Take();
    m_network->RewardedVideoAdClosedEvent();
    EXPECT_EQ(TakeCallbacks(), "closed success ");
    m_engine.Run(10);
    EXPECT_EQ(m_analytics->Take(), R"(ad_rewarded_show ("placement": "shop"))");
}

TEST_F(AdManagerTest, FailuresReachTheErrorCallbackWithTheirCode) {
    m_network->rewardedReady = false;
    Request();
    EXPECT_EQ(TakeCallbacks(), "error-1 ");
    EXPECT_EQ(m_analytics->Take(),
              R"(ad_rewarded_fail ("fail_reason": "RewardedVideo is not ready", "placement": "shop"))");
    m_network->rewardedReady = true;
    Request();
    m_network->RewardedVideoAdShowFailedEvent("503");
    // The network reports the same failure twice, but the request has ended with the first, so the
    // callback runs once.
    m_network->RewardedVideoAdShowFailedEvent("503");
    EXPECT_EQ(TakeCallbacks(), "error503 ");
}

TEST_F(AdManagerTest, InterstitialsWaitThirtySecondsAfterAClosedAdOfEitherKind) {
    EXPECT_TRUE(m_network->ShowInterstitial("after_result_screen"));
    m_network->InterstitialAdClosedEvent();
    EXPECT_EQ(m_analytics->Take(), R"(ad_interstitial_start ("placement": "after_result_screen"))"
                                   R"( | ad_interstitial_show ("placement": "after_result_screen"))");
    EXPECT_FALSE(m_network->ShowInterstitial("after_final_failed"));
    EXPECT_TRUE(m_log.Contains(engine::LogLevel::Info, "Interstitial Cooldown"));
    // 301 frames of 0.1 s are 30.1 s, one frame over the thirty seconds to leave room for
    // rounding.
    m_engine.Run(301);
    EXPECT_TRUE(m_network->ShowInterstitial("after_final_failed"));

    Request();
    m_network->RewardedVideoAdOpenedEvent();
    // The interstitial shown just before was never reported closed, so the refusal below comes
    // from this rewarded video.
    m_network->RewardedVideoAdClosedEvent();
    EXPECT_FALSE(m_network->ShowInterstitial("x"));
    // With the cooldown lifted, the next refusal can only be due to readiness, which the analytics
    // event confirms.
    m_network->StopInterstitialCooldown();
    m_network->interstitialReady = false;
    m_analytics->Take();
    EXPECT_FALSE(m_network->ShowInterstitial("x"));
    EXPECT_EQ(m_analytics->Take(),
              R"(ad_interstitial_fail ("fail_reason": "Interstitial is not ready", "placement": "x"))");
}

TEST_F(AdManagerTest, FailedLoadsAreRetriedEveryFiveSecondsAtMostAHundredTimesUntilOneIsReady) {
    // One frame now lasts as long as the retry delay, so each frame brings one retry: 120 frames
    // would allow 120 loads, and the limit stops them at 100.
    m_engine.SetClock(std::make_unique<engine::ManualClock>(5.0f));
    m_network->failLoads = true;
    m_network->InterstitialAdLoadFailedEvent();
    m_engine.Run(120);
    EXPECT_EQ(m_network->interstitialLoads, 100);
    EXPECT_TRUE(m_log.Contains(engine::LogLevel::Info, "Max interstitial reload attempts reached"));

    // An ad becoming ready resets the attempts, so the next failure is retried again, giving load
    // 101.
    m_network->InterstitialAdReadyEvent();
    m_network->InterstitialAdLoadFailedEvent();
    m_engine.Run(1);
    EXPECT_EQ(m_network->interstitialLoads, 101);
}

TEST_F(AdManagerTest, SkippingRewardedVideosGrantsAtOnceOnlyWhereDebugSwitchesAreAllowed) {
    m_network->SetIsSkipRewardedVideo(true);
    Request();
    // All three callbacks run inside the request, with success first, unlike the order of a real
    // video. No ad is shown.
    EXPECT_EQ(TakeCallbacks(), "success finished closed ");
    EXPECT_EQ(m_network->rewardedShows, 0);

    Make(false);
    m_network->SetIsSkipRewardedVideo(true);
    // Where debug switches are not allowed the setter only logs a warning. The request then takes
    // the ordinary path: one show, and no callbacks until the network reports something.
    EXPECT_FALSE(m_network->IsSkipRewardedVideo());
    EXPECT_TRUE(m_log.Contains(engine::LogLevel::Warning, "start with --debug"));
    Request();
    EXPECT_EQ(TakeCallbacks(), "");
    EXPECT_EQ(m_network->rewardedShows, 1);
}

} // namespace

namespace {

TEST(CrossPlatformKeyTest, ThisMachineCountsAsAndroid) {
    const framework::CrossPlatformKey key("android-key", "ios-key");
    EXPECT_EQ(key.GetKey(), "android-key");
    // A device kind passed in overrides the one assumed for this machine.
    EXPECT_EQ(key.GetKey(engine::DeviceKind::IPhone), "ios-key");
}

} // namespace
