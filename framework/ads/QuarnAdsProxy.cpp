/*
 * Gates rewarded videos in front of another IAds: a request is either refused at once with an
 * error or forwarded with wrapped callbacks. Each accepted request has its own Request object,
 * shared by those callbacks and the timeout timer, so a timeout silences the answers of that
 * request alone. An answer that ends the request and a timeout both clear the showing flag and
 * stamp the end time, which GetCantShow reads for the next request.
 */
#include "framework/ads/QuarnAdsProxy.h"

#include "engine/core/TypeRegistry.h"
#include "engine/l10n/Localization.h"
#include "engine/log/Log.h"
#include "engine/rx/Observable.h"
#include "framework/ads/AbstractAdManager.h"
#include "framework/analytics/SessionTime.h"

namespace framework {

namespace {
const auto registration = engine::TypeRegistration<QuarnAdsProxy>("QuarnAdsProxy")
                              .FullName("Modules.Core.Modules.Scripts.Proxies.QuarnAdsProxy")
                              .Interface<IAds>();

/// A caller's callback wrapped so that it runs only while its request may still answer.
template <typename... Args>
std::function<void(Args...)> Guarded(std::function<bool()> admit, std::function<void(Args...)> callback) {
    // admit runs before the null check, so an answer still ends its request when the caller passed
    // no callback for it.
    return [admit = std::move(admit), callback = std::move(callback)](Args... args) {
        if (admit() && callback) {
            callback(args...);
        }
    };
}
} // namespace

QuarnAdsProxy::QuarnAdsProxy(std::shared_ptr<IAds> ads, std::shared_ptr<IAnalytics> analytics,
                             std::shared_ptr<INotificationPopup> notificationPopup,
                             std::shared_ptr<engine::Localization> localization)
    : m_ads(std::move(ads)), m_analytics(std::move(analytics)),
      m_notificationPopup(std::move(notificationPopup)), m_localization(std::move(localization)) {
    // ShowNotAvailable uses the popup without a null check, so a missing one is replaced here.
    if (!m_notificationPopup) {
        m_notificationPopup = std::make_shared<LogNotificationPopup>();
    }
}

QuarnAdsProxy::~QuarnAdsProxy() {
    // The timer's callback captures this, so a pending timeout must not outlive the proxy.
    if (m_currentRequest) {
        m_currentRequest->timeout.Dispose();
    }
}

QuarnAdsProxy::CantShowReason QuarnAdsProxy::GetCantShow() {
    // The showing check comes first, so a second request during a video is not taken for
    // NotAvailable and raises no popup.
    if (m_isUnderShowing) {
        return CantShowReason::UnderShowing;
    }
    if (!m_ads->IsRewardedVideoAvailable()) {
        return CantShowReason::NotAvailable;
    }
    // The bound is inclusive: after an end at 10.0 a request at 10.5 is still refused. The initial
    // -1 puts the bound at -0.5, so the first request is not held back.
    if (SessionTime::RealtimeSinceStart() <= m_lastShowingTime + LockoutSeconds) {
        return CantShowReason::Timer;
    }
    return CantShowReason::None;
}

void QuarnAdsProxy::TryShowRewardedVideo(Callback onClosed, Callback onFinished, Callback onFinishedSuccess,
                                         ErrorCallback onError, const std::string& placement) {
    const CantShowReason reason = GetCantShow();
    // Only this reason is reported to analytics and the player; the other refusals reach the
    // caller's onError alone.
    if (reason == CantShowReason::NotAvailable) {
        ShowNotAvailable(placement);
    }
    if (reason != CantShowReason::None) {
        if (onError) {
            onError(ErrorCode);
        }
        return;
    }

    // The request and the showing flag are set before the service is called, because it may answer
    // inside that call. Set afterwards, the flag would stay up once such a request had already
    // ended.
    auto request = std::make_shared<Request>();
    m_currentRequest = request;
    m_isUnderShowing = true;
    if (m_rewardedVideoTimeout > 0.0f) {
        request->timeout =
            engine::Observable::Timer(m_rewardedVideoTimeout, engine::TimeKind::Unscaled)
                .Subscribe([this, request, onError](std::int64_t) { OnTimeout(request, onError); });
    }
    // onFinished does not end the request; it is only checked against the timeout. The other three
    // callbacks end it, and their bookkeeping is done before the caller's code runs.
    const auto ends = [this, request] { return EndRequest(request); };
    const auto answers = [request] { return !request->timedOut; };
    m_ads->TryShowRewardedVideo(Guarded<>(ends, std::move(onClosed)),
                                Guarded<>(answers, std::move(onFinished)),
                                Guarded<>(ends, std::move(onFinishedSuccess)),
                                Guarded<const std::string&>(ends, std::move(onError)), placement);
}

void QuarnAdsProxy::ShowNotAvailable(const std::string& placement) {
    if (m_analytics) {
        AbstractAdManager::OnAdFailedEvent(*m_analytics, "ad_rewarded_fail", "RewardedVideo is not ready",
                                           placement);
    }
    const std::string message =
        m_localization ? m_localization->GetOr(NotificationKey, NotificationFallback) : NotificationFallback;
    m_notificationPopup->ShowNotification(NotificationPanelId, message);
}

bool QuarnAdsProxy::EndRequest(const std::shared_ptr<Request>& request) {
    if (request->timedOut) {
        engine::Log::Warning(
            "QuarnAdsProxy: TryShowRewardedVideo: an answer came after the request had timed "
            "out; it is dropped");
        return false;
    }
    // Stopping the timer keeps an answered request from also reporting a timeout error.
    request->timeout.Dispose();
    // A repeated answer from an earlier request still reaches its caller, but must not clear the
    // flag of a newer video that is now showing.
    if (request == m_currentRequest) {
        m_isUnderShowing = false;
        m_lastShowingTime = SessionTime::RealtimeSinceStart();
    }
    return true;
}

void QuarnAdsProxy::OnTimeout(const std::shared_ptr<Request>& request, const ErrorCallback& onError) {
    engine::Log::Warning("QuarnAdsProxy: TryShowRewardedVideo: no answer within " +
                         std::to_string(m_rewardedVideoTimeout) + " s; the request ends with error " +
                         ErrorCode);
    // All state is updated before onError runs, so a retry made inside the handler meets the
    // half-second lockout instead of the showing flag.
    request->timedOut = true;
    if (request == m_currentRequest) {
        m_isUnderShowing = false;
        m_lastShowingTime = SessionTime::RealtimeSinceStart();
    }
    if (onError) {
        onError(ErrorCode);
    }
}

} // namespace framework
