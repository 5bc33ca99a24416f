#pragma once

#include "engine/di/Dependencies.h"
#include "engine/di/Lifecycle.h"
#include "engine/rx/Disposable.h"
#include "framework/ads/AbstractAdConfig.h"
#include "framework/ads/IAds.h"

#include <memory>
#include <string>

namespace framework {

class IAnalytics;
class DebugSwitches;

/// Base of an IAds over a real ad network: skip switches for debugging, the order of the rewarded-video
/// callbacks whichever of close and reward the network reports first (a reward may come up to half a
/// second after the close), a cooldown between interstitials, bounded interstitial reloads, and the "ad_"
/// analytics events. A network implements the abstract steps and calls the protected notifications.
class AbstractAdManager : public IAds, public engine::IInitializable, public engine::IDisposable {
public:
    /// Seconds a closed rewarded video waits for a late reward before it counts as cancelled.
    static constexpr float RewardGraceSeconds = 0.5f;

    using InjectDeps = engine::Deps<engine::Dep<AbstractAdConfig>, engine::Dep<IAnalytics>,
                                    engine::OptionalDep<DebugSwitches>>;
    void Inject(std::shared_ptr<AbstractAdConfig> adsConfig, std::shared_ptr<IAnalytics> analytics,
                std::shared_ptr<DebugSwitches> debugSwitches);

    AbstractAdManager() = default;
    ~AbstractAdManager() override;
    AbstractAdManager(const AbstractAdManager&) = delete;
    AbstractAdManager& operator=(const AbstractAdManager&) = delete;

    /// Sends eventName with "fail_reason" and, when the placement is not empty, "placement".
    static void OnAdFailedEvent(IAnalytics& analytics, const std::string& eventName,
                                const std::string& errorCode, const std::string& placement = {});
    void OnAdFailedEvent(const std::string& eventName, const std::string& errorCode,
                         const std::string& placement = {});

    AdsEvents& Events() override { return m_events; }
    bool IsSkipRewardedVideo() const override { return m_isSkipRewardedVideo; }
    /// Granting rewards without ads is a debug tool: refused (logged) unless debug switches are allowed.
    void SetIsSkipRewardedVideo(bool skip) override;
    bool IsRewardedVideoAvailable() override { return IsRewardedVideoReady(); }
    bool IsSkipInterstitial() const override { return m_isSkipInterstitial; }
    void SetIsSkipInterstitial(bool skip) override { m_isSkipInterstitial = skip; }
    bool IsInterstitialAvailable() override { return IsInterstitialReady(); }

    void TryShowRewardedVideo(Callback closedCommonAction, Callback finishedCommonAction,
                              Callback finishedSuccessAction, ErrorCallback errorAction,
                              const std::string& placement) override;
    bool ShowInterstitial(const std::string& placement = {}) override;
    void DisplayBanner() override;
    void ClearInterstitialTimer() override;
    void StopInterstitialCooldown() override;
    void OnShareAdsDataValueSet(AnalyticsStatus status) override { m_sendStatus = status; }

    void Initialize() override { OnInitialize(); }
    /// Stops the pending timers.
    void Dispose() override;

    AnalyticsStatus SendStatus() const { return m_sendStatus; }
    bool IsInterstitialCooldown() const { return m_isInterstitialCooldown; }
    int InterstitialReloadAttempts() const { return m_interstitialReloadAttempts; }

protected:
    bool IsShareAdsData() const { return AnalyticsStatusExtension::IsEnabled(m_sendStatus); }
    virtual bool HasAds() const { return true; }
    const std::string& Placement() const { return m_placement; }

    /// Base steps a network extends: they raise the requested events.
    virtual void ShowRewardedVideo();
    virtual void ShowInterstitialAd();
    void CallEventInterstitialAdShowFailed() { m_events.EventInterstitialAdShowFailed(); }

    virtual void ShowBanner() = 0;
    virtual void LoadInterstitial() = 0;
    virtual void LoadBanner() = 0;
    virtual bool IsRewardedVideoReady() = 0;
    virtual bool IsInterstitialReady() = 0;
    virtual void OnInitialize() = 0;

    // What the network reports.
    void RewardedVideoAvailabilityChangedEvent(bool available);
    void RewardedVideoAdOpenedEvent();
    void RewardedVideoAdClickedEvent() { m_events.EventRewardedVideoAdClicked(); }
    void RewardedVideoAdClosedEvent();
    void RewardedVideoAdRewardedEvent();
    void RewardedVideoAdShowFailedEvent(const std::string& errorCode);
    void InterstitialAdLoadFailedEvent() { ReloadInterstitial(); }
    void InterstitialAdShowFailedEvent(const std::string& errorCode);
    void InterstitialAdClosedEvent();
    void InterstitialAdReadyEvent() { m_interstitialReloadAttempts = 0; }
    void InterstitialAdClickedEvent() { m_events.EventInterstitialAdClicked(); }
    void BannerAdLoadedEvent();
    void BannerAdClickedEvent() { m_events.EventBannerAdClicked(); }
    void BannerAdLoadFailedEvent(const std::string& errorCode);

private:
    /// Sends an event with "placement" when the placement is not empty.
    void SendWithPlacement(const std::string& eventName, const std::string& placement);
    /// The reward of the current video: "ad_rewarded_show", the success callback, the rewarded event.
    void ReportRewarded();
    void ReloadInterstitial();
    bool SkipAllowed() const;

    AdsEvents m_events;
    std::shared_ptr<AbstractAdConfig> m_adsConfig;
    std::shared_ptr<IAnalytics> m_analytics;
    std::shared_ptr<DebugSwitches> m_debugSwitches;
    std::string m_placement;
    bool m_isBannerLoaded = false;
    int m_interstitialReloadAttempts = 0;
    bool m_isInterstitialCooldown = false;
    bool m_rewardedVideoAdClosed = false;
    bool m_rewardedVideoAdRewarded = false;
    /// The current video's outcome (show or cancel) has been reported; later reports are dropped.
    bool m_rewardedVideoReported = false;
    Callback m_onRewardedVideoAdClosedCommonAction;
    Callback m_onRewardedVideoAdFinishedCommonAction;
    Callback m_onRewardedVideoAdFinishedSuccessAction;
    ErrorCallback m_onRewardedVideoAdErrorAction;
    engine::Disposable m_interCooldown;
    engine::Disposable m_interReload;
    engine::Disposable m_rewardedVideoCanceled;
    bool m_isSkipRewardedVideo = false;
    bool m_isSkipInterstitial = false;
    AnalyticsStatus m_sendStatus = AnalyticsStatus::Enabled;
};

} // namespace framework
