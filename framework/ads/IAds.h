#pragma once

#include "framework/ads/AdsEvents.h"
#include "framework/analytics/AnalyticsStatus.h"

#include <functional>
#include <string>

namespace framework {

/// The ad service every screen talks to: rewarded videos, interstitials and banners. Ad failures reach
/// the error callback with the code "-1".
class IAds {
public:
    using Callback = std::function<void()>;
    using ErrorCallback = std::function<void(const std::string&)>;

    static constexpr const char* ErrorCode = "-1";

    virtual ~IAds() = default;

    /// The service's events; a decorator hands out the decorated service's, so listeners land there.
    virtual AdsEvents& Events() = 0;

    virtual bool IsSkipRewardedVideo() const = 0;
    virtual void SetIsSkipRewardedVideo(bool skip) = 0;
    virtual bool IsRewardedVideoAvailable() = 0;
    virtual bool IsSkipInterstitial() const = 0;
    virtual void SetIsSkipInterstitial(bool skip) = 0;
    virtual bool IsInterstitialAvailable() = 0;

    /// Any callback may be empty; only the set ones are called.
    virtual void TryShowRewardedVideo(Callback onClosed, Callback onFinished, Callback onFinishedSuccess,
                                      ErrorCallback onError, const std::string& placement) = 0;
    /// True when an interstitial is shown.
    virtual bool ShowInterstitial(const std::string& placement = {}) = 0;
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void ClearInterstitialTimer() = 0;
    virtual void StopInterstitialCooldown() = 0;
    /// The player's consent to share ad data.
    virtual void OnShareAdsDataValueSet(AnalyticsStatus status) = 0;
};

} // namespace framework
