/*
 * Declares an IAds whose rewarded videos are driven by a config and one timer, while the banner,
 * cooldown and consent calls do nothing. Each rewarded request that is not refused fills the three
 * outcome callbacks, and one of them is run either at once or when the timer fires. The object
 * owns its events and its timer, and the callbacks point back to it.
 */
#pragma once

#include "engine/di/Dependencies.h"
#include "engine/rx/Disposable.h"
#include "framework/ads/IAds.h"
#include "framework/ads/QuarnAdsSimulationConfig.h"

#include <memory>

namespace framework {

/// The simulated ad network: a rewarded video ends as the simulation config says, DelayToEndAds seconds
/// after it starts; interstitials and banners never show.
class QuarnAdsSimulator : public IAds {
public:
    using ConstructorDeps = engine::Deps<engine::OptionalDep<QuarnAdsSimulationConfig>>;
    // A null config is accepted and replaced by a default one.
    explicit QuarnAdsSimulator(std::shared_ptr<QuarnAdsSimulationConfig> simulationConfig);
    ~QuarnAdsSimulator() override;
    // Stored callbacks capture this, so a copy would hold callbacks that act on the original.
    QuarnAdsSimulator(const QuarnAdsSimulator&) = delete;
    QuarnAdsSimulator& operator=(const QuarnAdsSimulator&) = delete;

    AdsEvents& Events() override { return m_events; }

    bool IsSkipRewardedVideo() const override { return m_isSkipRewardedVideo; }
    void SetIsSkipRewardedVideo(bool skip) override { m_isSkipRewardedVideo = skip; }
    // False for NoInternet alone; with None it is true, although a request then ends in an error.
    bool IsRewardedVideoAvailable() override;
    bool IsSkipInterstitial() const override { return m_isSkipInterstitial; }
    void SetIsSkipInterstitial(bool skip) override { m_isSkipInterstitial = skip; }
    bool IsInterstitialAvailable() override { return true; }

    /// onFinished is never called.
    void TryShowRewardedVideo(Callback onClosed, Callback onFinished, Callback onFinishedSuccess,
                              ErrorCallback onError, const std::string& placement) override;
    // Returns false at once and raises no event.
    bool ShowInterstitial(const std::string& = {}) override { return false; }
    void DisplayBanner() override {}
    void HideBanner() override {}
    void ClearInterstitialTimer() override {}
    void StopInterstitialCooldown() override {}
    void OnShareAdsDataValueSet(AnalyticsStatus) override {}

private:
    // Never null once the constructor has run.
    std::shared_ptr<QuarnAdsSimulationConfig> m_simulationConfig;
    AdsEvents m_events;
    /// Outcomes prepared for the current request.
    Callback m_rewardWatchedCallback;
    Callback m_rewardClosedCallback;
    Callback m_noInternetCallback;
    // Assigned for each video that starts and disposed in the destructor.
    engine::Disposable m_endTimer;
    // True from the start of a video until its outcome has run; further requests are refused
    // meanwhile.
    bool m_isRewardShowing = false;
    bool m_isSkipRewardedVideo = false;
    bool m_isSkipInterstitial = false;
};

} // namespace framework
