/*
 * Puts the tracking-consent question to the prompt and turns the answer into Completed, a log line
 * and analytics. ShowRequest marks the question as shown in the store, then hands the prompt a
 * callback that ends in OnAuthorizationRequestDone. A missing prompt or an earlier mark settles
 * Completed without asking.
 */
#include "framework/consent/IdfaController.h"

#include "engine/log/Log.h"

namespace framework {

IdfaController::IdfaController() {
    m_analyticsParams.Set("popup_type", std::string("native"));
}

void IdfaController::Inject(std::shared_ptr<IAnalytics> analytics,
                            std::shared_ptr<ITrackingConsentPrompt> prompt,
                            std::shared_ptr<engine::KeyValueStore> store) {
    m_analytics = std::move(analytics);
    m_prompt = std::move(prompt);
    m_store = std::move(store);
}

void IdfaController::ShowRequest() {
    if (!m_prompt || IsRequestShowed()) {
        Completed.SetValue(true);
        return;
    }
    // Marked before the answer comes, so with a store a second call while the prompt is open does
    // not ask again but completes at once.
    SetIsRequestShowed(true);
    // The callback can outlive the controller, so it tests this token before it touches any
    // member.
    std::weak_ptr<int> alive = m_lifetime;
    m_prompt->Request([this, alive](AuthorizationStatus status) {
        if (!alive.expired()) {
            OnAuthorizationRequestDone(status);
        }
    });
}

void IdfaController::OnAuthorizationRequestDone(AuthorizationStatus status) {
    Completed.SetValue(true);
    switch (status) {
    case AuthorizationStatus::NotDetermined:
        engine::Log::Info("IDFA AuthorizationStatus: NOT_DETERMINED");
        break;
    case AuthorizationStatus::Restricted:
        engine::Log::Info("IDFA AuthorizationStatus: RESTRICTED");
        break;
    case AuthorizationStatus::Denied:
        if (m_analytics) {
            m_analytics->CustomEvent("popup_idfa_deny", m_analyticsParams, AnalyticsType::Default, true);
        }
        engine::Log::Info("IDFA AuthorizationStatus: DENIED");
        break;
    case AuthorizationStatus::Authorized:
        if (m_analytics) {
            m_analytics->CustomEvent("popup_idfa_allow", m_analyticsParams, AnalyticsType::Default, true);
        }
        engine::Log::Info("IDFA AuthorizationStatus: AUTHORIZED");
        break;
    }
}

bool IdfaController::IsRequestShowed() const {
    // A missing key reads as 0, not shown. Without a store the result is false on each call, so no
    // earlier request is remembered.
    return m_store && m_store->GetInt(SHOWED_KEY, 0) != 0;
}

void IdfaController::SetIsRequestShowed(bool showed) {
    if (m_store) {
        m_store->SetInt(SHOWED_KEY, showed ? 1 : 0);
    }
}

} // namespace framework
