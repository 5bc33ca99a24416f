#pragma once

#include "engine/di/Dependencies.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/store/KeyValueStore.h"
#include "framework/analytics/IAnalytics.h"
#include "framework/consent/AuthorizationStatus.h"
#include "framework/consent/ITrackingConsentPrompt.h"

#include <memory>
#include <string>
#include <string_view>

namespace framework {

/// Asks for app-tracking consent once per device and reports the answer.
class IdfaController {
public:
    static constexpr std::string_view MIN_IOS_VERSION = "14.5";
    static constexpr std::string_view SHOWED_KEY = "IDFA_REQUEST_SHOWED";

    IdfaController();

    using InjectDeps =
        engine::Deps<engine::OptionalDep<IAnalytics>, engine::OptionalDep<ITrackingConsentPrompt>,
                     engine::OptionalDep<engine::KeyValueStore>>;
    void Inject(std::shared_ptr<IAnalytics> analytics, std::shared_ptr<ITrackingConsentPrompt> prompt,
                std::shared_ptr<engine::KeyValueStore> store);

    /// Turns true once the question is settled, and stays true.
    engine::ReactiveProperty<bool> Completed{false};

    /// Asks the prompt unless it was answered on this device before (or there is none); then Completed.
    void ShowRequest();
    /// The prompt's answer: Completed, the log line and, for denied and authorized, the analytics event.
    void OnAuthorizationRequestDone(AuthorizationStatus status);
    /// False on this build.
    static bool CheckIOSVersion() { return false; }
    bool IsRequestShowed() const;
    void SetIsRequestShowed(bool showed);

private:
    std::shared_ptr<IAnalytics> m_analytics;
    std::shared_ptr<ITrackingConsentPrompt> m_prompt;
    std::shared_ptr<engine::KeyValueStore> m_store;
    AnalyticsParameters m_analyticsParams;
    /// Expires with the controller, so a late answer is dropped.
    std::shared_ptr<int> m_lifetime = std::make_shared<int>(0);
};

} // namespace framework
