/*
 * Checks the ad service as its users see it: a QuarnAdsProxy that guards requests and passes them
 * to an inner ad source, here a simulator. The fixture wires both through the container, while
 * other tests build them by hand to leave services out or to control the answer. The proxy's rules
 * under test are one video at a time, a pause after each, a refusal when no video is ready and a
 * time limit on unanswered requests. Frames of a manual clock move time, and an Outcome collects
 * what each request's callbacks received.
 */
#include "RecordingAnalytics.h"

#include "engine/core/Engine.h"
#include "engine/di/DiContainer.h"
#include "engine/l10n/Localization.h"
#include "engine/log/Log.h"
#include "engine/time/ManualClock.h"
#include "framework/ads/AdsInstaller.h"
#include "framework/ads/QuarnAdsProxy.h"
#include "framework/ads/QuarnAdsSimulator.h"

#include <gtest/gtest.h>

namespace {

using framework::AdsRewardCase;
using framework::IAds;
using framework::QuarnAdsProxy;

/// Records the popups shown.
class RecordingPopup : public framework::INotificationPopup {
public:
    void ShowNotification(const std::string& panelId, const std::string& message) override {
        shown.push_back(panelId + " " + message);
    }
    std::vector<std::string> shown;
};

/// Writes what each callback of one request received into a shared text.
struct Outcome {
    std::string text;
    void Request(IAds& ads, const std::string& placement = "shop") {
        ads.TryShowRewardedVideo(
            [this] { text += "closed "; }, [this] { text += "finished "; }, [this] { text += "success "; },
            [this](const std::string& code) { text += "error" + code + " "; }, placement);
    }
};

/// The core and module layers of the ad service in one container, on frames of an eighth of a second.
class AdsProxyTest : public ::testing::Test {
protected:
    AdsProxyTest() {
        // The services the test supplies are bound before the installers run, and nothing is
        // resolved until FinishInstall has been called.
        m_container->Bind<framework::IAnalytics>().FromInstance(m_analytics);
        m_container->Bind<framework::INotificationPopup>().FromInstance(m_popup);
        framework::AdsInstaller::InstallSimulator(*m_container);
        framework::AdsInstaller::InstallProxy(*m_container);
        m_container->FinishInstall();
        m_ads = m_container->Resolve<IAds>();
        // Null if the container hands out something other than the proxy; the first test asserts
        // that it does not.
        m_proxy = std::dynamic_pointer_cast<QuarnAdsProxy>(m_ads);
    }

    // An eighth of a second is exact in binary, so sums of frames such as 0.375 can be compared
    // without rounding.
    engine::Engine m_engine{std::make_unique<engine::ManualClock>(0.125f)};
    std::shared_ptr<adstest::RecordingAnalytics> m_analytics =
        std::make_shared<adstest::RecordingAnalytics>();
    std::shared_ptr<RecordingPopup> m_popup = std::make_shared<RecordingPopup>();
    std::shared_ptr<engine::DiContainer> m_container = engine::DiContainer::Create("Project");
    std::shared_ptr<IAds> m_ads;
    std::shared_ptr<QuarnAdsProxy> m_proxy;
};

TEST_F(AdsProxyTest, ConsumersGetTheProxyAroundTheSimulatorAndInterstitialsNeverShow) {
    ASSERT_NE(m_proxy, nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<framework::QuarnAdsSimulator>(m_proxy->Ads()), nullptr);
    EXPECT_FALSE(m_ads->ShowInterstitial("after_result_screen"));
    // Reported as available although showing one is refused, so availability alone doesn't mean an
    // interstitial will appear.
    EXPECT_TRUE(m_ads->IsInterstitialAvailable());
}

TEST_F(AdsProxyTest, ARewardedVideoSucceedsAfterPointThreeSecondsAndLocksRequestsForHalfASecond) {
    std::string events;
    m_ads->Events().EventRewardedVideoAdRewarded.Add([&] { events += "rewarded "; });
    m_ads->Events().EventRewardedVideoAdClosed.Add([&] { events += "closed-event "; });
    Outcome first;
    first.Request(*m_ads); // at 0 s: the lockout never refuses the first request
    Outcome sameFrame;
    // Refused because the first video is still running. It must not disturb that request, which
    // succeeds below.
    sameFrame.Request(*m_ads);
    EXPECT_EQ(sameFrame.text, "error-1 ");
    EXPECT_TRUE(m_proxy->IsUnderShowing());

    m_engine.Run(2); // 0.25 s
    EXPECT_EQ(first.text, "");
    // The video lasts 0.3 s, so it ends on the first frame at or after that: 0.25 s is too early,
    // 0.375 s is enough.
    m_engine.Step(); // 0.375 s
    // Only the success callback runs, although the closed event is raised as well.
    EXPECT_EQ(first.text, "success ");
    EXPECT_EQ(events, "rewarded closed-event ");
    EXPECT_FALSE(m_proxy->IsUnderShowing());
    EXPECT_DOUBLE_EQ(m_proxy->LastShowingTime(), 0.375);

    // The pause is measured from the end at 0.375 s. Two frames on, 0.25 s have passed and the
    // request is refused; three more make 0.625 s, which is over the half second.
    m_engine.Run(2); // 0.25 s after the end
    Outcome tooSoon;
    tooSoon.Request(*m_ads);
    EXPECT_EQ(tooSoon.text, "error-1 ");
    m_engine.Run(3); // 0.625 s after the end
    Outcome later;
    later.Request(*m_ads);
    EXPECT_EQ(later.text, "");
    EXPECT_TRUE(m_proxy->IsUnderShowing());
    // The two refusals above are silent: no analytics and no popup, unlike a refusal for want of a
    // video.
    EXPECT_EQ(m_analytics->Take(), "");
    EXPECT_TRUE(m_popup->shown.empty());
}

TEST_F(AdsProxyTest, WithoutAVideoTheProxyRefusesReportsAndTellsThePlayer) {
    m_container->Resolve<framework::QuarnAdsSimulationConfig>()->SetRewardCase(AdsRewardCase::NoInternet);
    int simulatorEvents = 0;
    m_ads->Events().EventRewardedVideoAdRequested.Add([&] { ++simulatorEvents; });
    Outcome outcome;
    outcome.Request(*m_ads, "skin_unlock");
    Outcome noPlacement;
    // Follows at once and is still reported in full, so a request refused for want of a video
    // starts no pause.
    noPlacement.Request(*m_ads, "");

    EXPECT_EQ(outcome.text, "error-1 ");
    // The proxy turns the request down itself, so the simulator never hears of it.
    EXPECT_EQ(simulatorEvents, 0);
    // An empty placement is left out of the event instead of being sent as an empty value.
    EXPECT_EQ(m_analytics->Take(),
              R"(ad_rewarded_fail ("fail_reason": "RewardedVideo is not ready", "placement": "skin_unlock"))"
              R"( | ad_rewarded_fail ("fail_reason": "RewardedVideo is not ready"))");
    EXPECT_EQ(m_popup->shown,
              (std::vector<std::string>(2, "9d201451a9181403ebca3eb043459198 Error, try again")));
}

TEST_F(AdsProxyTest, ThePopupTextIsTranslatedWhenATranslationExists) {
    auto localization = std::make_shared<engine::Localization>();
    localization->LoadJson(R"({"language": "English", "entries": {"error_try_again_notification": "Oops"}})",
                           "test");
    localization->SelectLanguage("English");
    auto simulation = std::make_shared<framework::QuarnAdsSimulationConfig>();
    simulation->SetRewardCase(AdsRewardCase::NoInternet);
    // Built without analytics, so the refusal must work with that service absent and still show
    // the popup. The translation replaces the built-in English text.
    QuarnAdsProxy proxy(std::make_shared<framework::QuarnAdsSimulator>(simulation), nullptr, m_popup,
                        localization);
    Outcome outcome;
    outcome.Request(proxy);
    EXPECT_EQ(m_popup->shown, std::vector<std::string>{"9d201451a9181403ebca3eb043459198 Oops"});
}

// One reward case, the frames to run after the request, and the exact callbacks and events
// expected by then.
struct SimulatorCase {
    AdsRewardCase rewardCase;
    int framesToEnd;
    const char* callbacks;
    const char* events;
};

class SimulatorTest : public ::testing::TestWithParam<SimulatorCase> {};

TEST_P(SimulatorTest, EachRewardCaseEndsTheVideoItsOwnWay) {
    const SimulatorCase& c = GetParam();
    engine::Engine engine{std::make_unique<engine::ManualClock>(0.125f)};
    auto simulation = std::make_shared<framework::QuarnAdsSimulationConfig>();
    simulation->SetRewardCase(c.rewardCase);
    framework::QuarnAdsSimulator simulator(simulation);
    std::string events;
    framework::AdsEvents& e = simulator.Events();
    // The handlers are added before the request, so the text holds the complete order of events it
    // causes, the availability change included.
    e.EventRewardedVideoAvailabilityChanged.Add(
        [&](bool available) { events += available ? "avail " : "unavail "; });
    e.EventRewardedVideoAdRequested.Add([&] { events += "requested "; });
    e.EventRewardedVideoAdShowFailed.Add([&] { events += "failed "; });
    e.EventRewardedVideoAdStarted.Add([&] { events += "started "; });
    e.EventRewardedVideoAdRewarded.Add([&] { events += "rewarded "; });
    e.EventRewardedVideoAdClosed.Add([&] { events += "closed "; });
    e.EventRewardedVideoAdCanceled.Add([&] { events += "canceled "; });

    Outcome outcome;
    outcome.Request(simulator);
    // Zero frames for NoInternet means its failure has to arrive inside the request itself.
    engine.Run(c.framesToEnd);
    EXPECT_EQ(outcome.text, c.callbacks);
    EXPECT_EQ(events, c.events);
}

// CloseReward raises the rewarded event too, yet ends with "canceled" and only the closed
// callback, so listeners can't take "rewarded" alone as success. None gives an error without
// raising any event.
INSTANTIATE_TEST_SUITE_P(Cases, SimulatorTest,
                         ::testing::Values(SimulatorCase{AdsRewardCase::RewardWatched, 3, "success ",
                                                         "avail requested started rewarded closed "},
                                           SimulatorCase{AdsRewardCase::CloseReward, 3, "closed ",
                                                         "avail requested started rewarded closed canceled "},
                                           SimulatorCase{AdsRewardCase::NoInternet, 0, "error-1 ",
                                                         "unavail requested failed "},
                                           SimulatorCase{AdsRewardCase::None, 3, "error-1 ", ""}));

/// A network that takes every request and never answers unless told to.
class SilentAds : public framework::QuarnAdsSimulator {
public:
    SilentAds() : QuarnAdsSimulator(std::make_shared<framework::QuarnAdsSimulationConfig>()) {}
    void TryShowRewardedVideo(Callback, Callback, Callback onFinishedSuccess, ErrorCallback,
                              const std::string&) override {
        // Keeps just the success callback, and only the latest: a second request overwrites it.
        answer = std::move(onFinishedSuccess);
    }
    Callback answer;
};

TEST(AdsProxyTimeoutTest, AnUnansweredVideoEndsWithAnErrorAfterThirtyRealSecondsAndALateAnswerIsDropped) {
    auto clock = std::make_unique<engine::ManualClock>(1.0f);
    engine::Engine engine{std::move(clock)};
    // Scaled time stands still from here on, so a timeout that counted it would never come.
    engine.GetTime().SetTimeScale(0.0f); // the timeout counts real time
    // The variable `engine` doesn't hide the namespace here, as a name before :: is looked up
    // among namespaces and types only.
    engine::LogCapture log;
    auto silent = std::make_shared<SilentAds>();
    // Analytics, popup and localization are all null, so the timeout must get by without them.
    QuarnAdsProxy proxy(silent, nullptr, nullptr, nullptr);
    EXPECT_FLOAT_EQ(proxy.RewardedVideoTimeout(), 30.0f);

    Outcome outcome;
    outcome.Request(proxy);
    // With frames of one second, 29 leave the request open and the 30th ends it.
    engine.Run(29);
    EXPECT_TRUE(proxy.IsUnderShowing());
    EXPECT_EQ(outcome.text, "");
    engine.Run(1);
    EXPECT_EQ(outcome.text, "error-1 ");
    EXPECT_FALSE(proxy.IsUnderShowing());

    // Taken out now, because the next request stores its own callback in the same place.
    auto late = std::move(silent->answer);
    // Moves a second past the timeout, more than the half-second pause, so the next request is
    // accepted.
    engine.Run(1);
    Outcome next;
    next.Request(proxy);
    EXPECT_TRUE(proxy.IsUnderShowing());
    // The answer belongs to the request that timed out. It must neither change that outcome nor
    // end the video now running; it only leaves a warning.
    late();
    EXPECT_EQ(outcome.text, "error-1 ");
    EXPECT_TRUE(proxy.IsUnderShowing());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "after the request had timed out"));
    // The second request's own answer still gets through, so dropping the late one did no harm to
    // it.
    silent->answer();
    EXPECT_EQ(next.text, "success ");
    EXPECT_FALSE(proxy.IsUnderShowing());
}

} // namespace
