#include "framework/ads/AbstractAdManager.h"

#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/rx/Observable.h"
#include "framework/analytics/IAnalytics.h"
#include "framework/debug/DebugSwitches.h"

namespace framework {

namespace {
const auto registration = engine::TypeRegistration<AbstractAdManager>("AbstractAdManager")
                              .FullName("Quarn.Core.Ads.AbstractAdManager")
                              .Interface<IAds, engine::IInitializable, engine::IDisposable>();

/// Calls a stored callback once: it is forgotten before it runs, so a re-entrant report cannot repeat it.
template <typename F, typename... Args>
void CallAndForget(F& callback, Args&&... args) {
    F taken = std::move(callback);
    callback = nullptr;
    if (taken) {
        taken(std::forward<Args>(args)...);
    }
}
} // namespace

void AbstractAdManager::Inject(std::shared_ptr<AbstractAdConfig> adsConfig,
                               std::shared_ptr<IAnalytics> analytics,
                               std::shared_ptr<DebugSwitches> debugSwitches) {
    m_adsConfig = std::move(adsConfig);
    m_analytics = std::move(analytics);
    m_debugSwitches = std::move(debugSwitches);
}

AbstractAdManager::~AbstractAdManager() {
    Dispose();
}

void AbstractAdManager::Dispose() {
    m_interCooldown.Dispose();
    m_interReload.Dispose();
    m_rewardedVideoCanceled.Dispose();
}

void AbstractAdManager::OnAdFailedEvent(IAnalytics& analytics, const std::string& eventName,
                                        const std::string& errorCode, const std::string& placement) {
    AnalyticsParameters parameters;
    parameters.Set("fail_reason", errorCode);
    if (!placement.empty()) {
        parameters.Set("placement", placement);
    }
    analytics.CustomEvent(eventName, std::move(parameters));
}

void AbstractAdManager::OnAdFailedEvent(const std::string& eventName, const std::string& errorCode,
                                        const std::string& placement) {
    if (m_analytics) {
        OnAdFailedEvent(*m_analytics, eventName, errorCode, placement);
    }
}

void AbstractAdManager::SendWithPlacement(const std::string& eventName, const std::string& placement) {
    if (!m_analytics) {
        return;
    }
    AnalyticsParameters parameters;
    if (!placement.empty()) {
        parameters.Set("placement", placement);
    }
    m_analytics->CustomEvent(eventName, std::move(parameters));
}

bool AbstractAdManager::SkipAllowed() const {
    return m_debugSwitches ? m_debugSwitches->Allowed() : DebugSwitches::IsDebugBuild;
}

void AbstractAdManager::SetIsSkipRewardedVideo(bool skip) {
    if (skip && !SkipAllowed()) {
        engine::Log::Warning("AbstractAdManager: SetIsSkipRewardedVideo: skipping rewarded videos is a debug "
                             "switch; start with --debug to use it");
        return;
    }
    m_isSkipRewardedVideo = skip;
}

// Rewarded videos -------------------------------------------------------------------------------------

void AbstractAdManager::TryShowRewardedVideo(Callback closedCommonAction, Callback finishedCommonAction,
                                             Callback finishedSuccessAction, ErrorCallback errorAction,
                                             const std::string& placement) {
    if (m_isSkipRewardedVideo && SkipAllowed()) {
        engine::Log::Warning(
            "AbstractAdManager: the rewarded video was skipped; switch IsSkipRewardedVideo off "
            "in the debug console to see ads");
        for (Callback* callback : {&finishedSuccessAction, &finishedCommonAction, &closedCommonAction}) {
            if (*callback) {
                (*callback)();
            }
        }
        return;
    }
    if (IsRewardedVideoReady()) {
        m_placement = placement;
        m_onRewardedVideoAdClosedCommonAction = std::move(closedCommonAction);
        m_onRewardedVideoAdFinishedCommonAction = std::move(finishedCommonAction);
        m_onRewardedVideoAdFinishedSuccessAction = std::move(finishedSuccessAction);
        m_onRewardedVideoAdErrorAction = std::move(errorAction);
        SendWithPlacement("ad_rewarded_start", placement);
        ShowRewardedVideo();
        return;
    }
    if (errorAction) {
        errorAction(ErrorCode);
    }
    OnAdFailedEvent("ad_rewarded_fail", "RewardedVideo is not ready", placement);
}

void AbstractAdManager::ShowRewardedVideo() {
    m_events.EventRewardedVideoAdRequested();
}

void AbstractAdManager::RewardedVideoAvailabilityChangedEvent(bool available) {
    m_events.EventRewardedVideoAvailabilityChanged(available);
}

void AbstractAdManager::RewardedVideoAdOpenedEvent() {
    m_events.EventRewardedVideoAdStarted();
    m_rewardedVideoAdClosed = false;
    m_rewardedVideoAdRewarded = false;
    m_rewardedVideoReported = false;
}

void AbstractAdManager::RewardedVideoAdClosedEvent() {
    m_rewardedVideoAdClosed = true;
    ClearInterstitialTimer();
    CallAndForget(m_onRewardedVideoAdClosedCommonAction);
    m_events.EventRewardedVideoAdClosed();
    if (m_rewardedVideoAdRewarded) {
        ReportRewarded();
        return;
    }
    m_rewardedVideoCanceled.Dispose();
    m_rewardedVideoCanceled = engine::Observable::Timer(RewardGraceSeconds).Subscribe([this](std::int64_t) {
        if (m_rewardedVideoReported) {
            return;
        }
        m_rewardedVideoReported = true;
        SendWithPlacement("ad_rewarded_cancel", m_placement);
        m_events.EventRewardedVideoAdCanceled();
    });
}

void AbstractAdManager::RewardedVideoAdRewardedEvent() {
    if (m_rewardedVideoReported) {
        engine::Log::Warning("AbstractAdManager: a reward came after the rewarded video '" + m_placement +
                             "' was reported; it is dropped");
        return;
    }
    m_rewardedVideoAdRewarded = true;
    CallAndForget(m_onRewardedVideoAdFinishedCommonAction);
    if (m_rewardedVideoAdClosed) {
        m_rewardedVideoCanceled.Dispose();
        ReportRewarded();
    }
}

void AbstractAdManager::ReportRewarded() {
    if (m_rewardedVideoReported) {
        return;
    }
    m_rewardedVideoReported = true;
    SendWithPlacement("ad_rewarded_show", m_placement);
    CallAndForget(m_onRewardedVideoAdFinishedSuccessAction);
    m_events.EventRewardedVideoAdRewarded();
}

void AbstractAdManager::RewardedVideoAdShowFailedEvent(const std::string& errorCode) {
    OnAdFailedEvent("ad_rewarded_fail", errorCode, m_placement);
    CallAndForget(m_onRewardedVideoAdErrorAction, errorCode);
    m_events.EventRewardedVideoAdShowFailed();
}

// Interstitials ---------------------------------------------------------------------------------------

bool AbstractAdManager::ShowInterstitial(const std::string& placement) {
    if (m_isSkipInterstitial) {
        engine::Log::Warning(
            "AbstractAdManager: the interstitial was skipped; switch IsSkipInterstitial off in "
            "the debug console to see ads");
        return false;
    }
    if (m_isInterstitialCooldown) {
        engine::Log::Info("Interstitial Cooldown");
        return false;
    }
    if (IsInterstitialReady()) {
        m_placement = placement;
        SendWithPlacement("ad_interstitial_start", placement);
        ShowInterstitialAd();
        return true;
    }
    engine::Log::Info("!IsInterstitialReady()");
    OnAdFailedEvent("ad_interstitial_fail", "Interstitial is not ready", placement);
    return false;
}

void AbstractAdManager::ShowInterstitialAd() {
    m_events.EventInterstitialAdRequested();
}

void AbstractAdManager::InterstitialAdShowFailedEvent(const std::string& errorCode) {
    OnAdFailedEvent("ad_interstitial_fail", errorCode, m_placement);
    m_events.EventInterstitialAdShowFailed();
    LoadInterstitial();
}

void AbstractAdManager::InterstitialAdClosedEvent() {
    ClearInterstitialTimer();
    SendWithPlacement("ad_interstitial_show", m_placement);
    m_events.EventInterstitialAdClosed();
    LoadInterstitial();
}

void AbstractAdManager::ReloadInterstitial() {
    const int maxAttempts = m_adsConfig ? m_adsConfig->IntersitialReloadMaxAttempts() : 100;
    if (m_interstitialReloadAttempts >= maxAttempts) {
        engine::Log::Info("Max interstitial reload attempts reached");
        return;
    }
    const float delay = m_adsConfig ? static_cast<float>(m_adsConfig->InterstitialReloadTimeoutSec()) : 5.0f;
    m_interReload.Dispose();
    m_interReload = engine::Observable::Timer(delay).Subscribe([this](std::int64_t) {
        ++m_interstitialReloadAttempts;
        LoadInterstitial();
    });
}

void AbstractAdManager::ClearInterstitialTimer() {
    m_isInterstitialCooldown = true;
    m_interCooldown.Dispose();
    const float cooldown = m_adsConfig ? m_adsConfig->InterstitialTimeout() : 30.0f;
    m_interCooldown = engine::Observable::Timer(cooldown).Subscribe(
        [this](std::int64_t) { m_isInterstitialCooldown = false; });
}

void AbstractAdManager::StopInterstitialCooldown() {
    m_isInterstitialCooldown = false;
    m_interCooldown.Dispose();
}

// Banners ---------------------------------------------------------------------------------------------

void AbstractAdManager::DisplayBanner() {
    if (HasAds() && m_isBannerLoaded) {
        ShowBanner();
    } else {
        LoadBanner();
    }
}

void AbstractAdManager::BannerAdLoadedEvent() {
    m_isBannerLoaded = true;
    if (m_analytics) {
        m_analytics->CustomEvent("ad_banner_show");
    }
}

void AbstractAdManager::BannerAdLoadFailedEvent(const std::string& errorCode) {
    OnAdFailedEvent("ad_banner_fail", errorCode);
}

} // namespace framework
