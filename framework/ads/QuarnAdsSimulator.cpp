/*
 * Plays out a rewarded video without an ad network, raising the ad events and calling the caller
 * back as the config's reward case dictates. A request is refused at once, fails at once for lack
 * of internet, or starts a timer whose callback delivers the outcome. The showing flag spans the
 * time from start to outcome and admits one video at a time.
 */
#include "framework/ads/QuarnAdsSimulator.h"

#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/rx/Observable.h"

namespace framework {

namespace {
const auto registration = engine::TypeRegistration<QuarnAdsSimulator>("QuarnAdsSimulator")
                              .FullName("Modules.Core.Scripts.QuarnAdsSimulator")
                              .Interface<IAds>();
} // namespace

QuarnAdsSimulator::QuarnAdsSimulator(std::shared_ptr<QuarnAdsSimulationConfig> simulationConfig)
    : m_simulationConfig(std::move(simulationConfig)) {
    // The other methods use the config without a null check. The default one rewards the video
    // after 0.3 seconds.
    if (!m_simulationConfig) {
        engine::Log::Warning(
            "QuarnAdsSimulator: no QuarnAdsSimulationConfig is bound; the defaults are used");
        m_simulationConfig = std::make_shared<QuarnAdsSimulationConfig>();
    }
}

QuarnAdsSimulator::~QuarnAdsSimulator() {
    // The timer's callback captures this and must not fire after destruction.
    m_endTimer.Dispose();
}

bool QuarnAdsSimulator::IsRewardedVideoAvailable() {
    // The case is read on every call, so SetRewardCase changes the answer at once.
    return m_simulationConfig->RewardCase() != AdsRewardCase::NoInternet;
}

void QuarnAdsSimulator::TryShowRewardedVideo(Callback onClosed, Callback, Callback onFinishedSuccess,
                                             ErrorCallback onError, const std::string&) {
    const AdsRewardCase rewardCase = m_simulationConfig->RewardCase();
    // This refusal raises no ad events; the caller gets just the error code.
    if (m_isRewardShowing || rewardCase == AdsRewardCase::None) {
        if (onError) {
            onError(ErrorCode);
        }
        return;
    }
    // Here the closed event comes before the caller's callback, while the closed-early outcome
    // below calls back first and then raises its events.
    m_rewardWatchedCallback = [this, onFinishedSuccess] {
        m_events.EventRewardedVideoAdClosed();
        if (onFinishedSuccess) {
            onFinishedSuccess();
        }
    };
    m_rewardClosedCallback = [this, onClosed] {
        if (onClosed) {
            onClosed();
        }
        m_events.EventRewardedVideoAdClosed();
        m_events.EventRewardedVideoAdCanceled();
    };
    m_noInternetCallback = [onError] {
        if (onError) {
            onError(ErrorCode);
        }
    };
    // The outcome is chosen now and copied into the timer's callback, so changing the reward case
    // during the video does not alter how it ends. None was refused above, which leaves NoInternet
    // for the last branch.
    const Callback outcome = rewardCase == AdsRewardCase::RewardWatched ? m_rewardWatchedCallback
                             : rewardCase == AdsRewardCase::CloseReward ? m_rewardClosedCallback
                                                                        : m_noInternetCallback;

    m_events.EventRewardedVideoAvailabilityChanged(rewardCase != AdsRewardCase::NoInternet);
    m_events.EventRewardedVideoAdRequested();
    // This path answers before the method returns and never sets the showing flag.
    if (rewardCase == AdsRewardCase::NoInternet) {
        m_events.EventRewardedVideoAdShowFailed();
        outcome();
        return;
    }
    m_events.EventRewardedVideoAdStarted();
    m_isRewardShowing = true;
    m_endTimer = engine::Observable::Timer(m_simulationConfig->DelayToEndAds())
                     .Subscribe([this, outcome](std::int64_t) {
                         m_events.EventRewardedVideoAdRewarded();
                         outcome();
                         // The flag drops after the outcome has run, so a request made from inside
                         // a callback still gets the error.
                         m_isRewardShowing = false;
                     });
}

} // namespace framework
