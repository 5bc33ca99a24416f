#pragma once

#include "engine/di/Dependencies.h"
#include "engine/rx/Disposable.h"
#include "framework/ads/IAds.h"
#include "framework/ads/INotificationPopup.h"

#include <memory>

namespace engine {
class Localization;
}

namespace framework {

class IAnalytics;

/// What every consumer of IAds receives: refuses a rewarded video while one shows, when none is
/// available (telling the player) or within half a second of the last one ending, and forwards the rest.
/// A request the decorated service never answers ends with the error "-1" after RewardedVideoTimeout
/// real seconds, so later requests are accepted again; answers that come after that are dropped.
class QuarnAdsProxy : public IAds {
public:
    enum class CantShowReason { None = 0, UnderShowing = 1, NotAvailable = 2, Timer = 3 };

    static constexpr const char* NotificationPanelId = "9d201451a9181403ebca3eb043459198";
    static constexpr const char* NotificationKey = "error_try_again_notification";
    static constexpr const char* NotificationFallback = "Error, try again";
    /// Seconds after the end of a rewarded video during which new requests are refused.
    static constexpr double LockoutSeconds = 0.5;

    using ConstructorDeps =
        engine::Deps<engine::OptionalDep<IAnalytics>, engine::OptionalDep<INotificationPopup>,
                     engine::OptionalDep<engine::Localization>>;
    QuarnAdsProxy(std::shared_ptr<IAds> ads, std::shared_ptr<IAnalytics> analytics,
                  std::shared_ptr<INotificationPopup> notificationPopup,
                  std::shared_ptr<engine::Localization> localization);
    ~QuarnAdsProxy() override;
    QuarnAdsProxy(const QuarnAdsProxy&) = delete;
    QuarnAdsProxy& operator=(const QuarnAdsProxy&) = delete;

    /// The decorated service.
    const std::shared_ptr<IAds>& Ads() const { return m_ads; }
    bool IsUnderShowing() const { return m_isUnderShowing; }
    /// Real seconds since start when the last rewarded video ended; -1 before the first.
    double LastShowingTime() const { return m_lastShowingTime; }
    float RewardedVideoTimeout() const { return m_rewardedVideoTimeout; }
    /// Real seconds a rewarded video may go unanswered (30 by default); 0 or less waits forever.
    void SetRewardedVideoTimeout(float seconds) { m_rewardedVideoTimeout = seconds; }

    CantShowReason GetCantShow();

    AdsEvents& Events() override { return m_ads->Events(); }
    bool IsSkipRewardedVideo() const override { return m_ads->IsSkipRewardedVideo(); }
    void SetIsSkipRewardedVideo(bool skip) override { m_ads->SetIsSkipRewardedVideo(skip); }
    bool IsRewardedVideoAvailable() override { return m_ads->IsRewardedVideoAvailable(); }
    bool IsSkipInterstitial() const override { return m_ads->IsSkipInterstitial(); }
    void SetIsSkipInterstitial(bool skip) override { m_ads->SetIsSkipInterstitial(skip); }
    bool IsInterstitialAvailable() override { return m_ads->IsInterstitialAvailable(); }

    void TryShowRewardedVideo(Callback onClosed, Callback onFinished, Callback onFinishedSuccess,
                              ErrorCallback onError, const std::string& placement) override;
    bool ShowInterstitial(const std::string& placement = {}) override {
        return m_ads->ShowInterstitial(placement);
    }
    void DisplayBanner() override { m_ads->DisplayBanner(); }
    void HideBanner() override { m_ads->HideBanner(); }
    void ClearInterstitialTimer() override { m_ads->ClearInterstitialTimer(); }
    void StopInterstitialCooldown() override { m_ads->StopInterstitialCooldown(); }
    void OnShareAdsDataValueSet(AnalyticsStatus status) override { m_ads->OnShareAdsDataValueSet(status); }

private:
    /// One accepted rewarded video, shared by its callbacks.
    struct Request {
        bool timedOut = false;
        engine::Disposable timeout;
    };

    void ShowNotAvailable(const std::string& placement);
    /// The decorated service answered: the request has ended, unless it had already timed out.
    bool EndRequest(const std::shared_ptr<Request>& request);
    void OnTimeout(const std::shared_ptr<Request>& request, const ErrorCallback& onError);

    std::shared_ptr<IAds> m_ads;
    std::shared_ptr<IAnalytics> m_analytics;
    std::shared_ptr<INotificationPopup> m_notificationPopup;
    std::shared_ptr<engine::Localization> m_localization;
    std::shared_ptr<Request> m_currentRequest;
    bool m_isUnderShowing = false;
    double m_lastShowingTime = -1.0;
    float m_rewardedVideoTimeout = 30.0f;
};

} // namespace framework
