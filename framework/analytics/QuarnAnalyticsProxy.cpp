/*
 * Forwards both kinds of event and the share status to the wrapped analytics service, unchanged.
 * The only thing added is a default-parameter filler, which the constructor puts on the wrapped
 * service's own list. From then on that service can use the filler without going through the
 * proxy.
 */
#include "framework/analytics/QuarnAnalyticsProxy.h"

#include "engine/core/TypeRegistry.h"
#include "framework/analytics/SessionTime.h"

namespace framework {

namespace {
const auto registration = engine::TypeRegistration<QuarnAnalyticsProxy>("QuarnAnalyticsProxy")
                              .FullName("Quarn.Core.Modules.Scripts.Proxies.QuarnAnalyticsProxy")
                              .Interface<IAnalytics>();
} // namespace

QuarnAnalyticsProxy::QuarnAnalyticsProxy(std::shared_ptr<IAnalytics> analytics)
    : m_analytics(std::move(analytics)) {
    // The filler is static, so the list entry does not depend on how long this proxy lives. The
    // service is dereferenced here and must not be null.
    m_analytics->ParametersFiller().push_back(&QuarnAnalyticsProxy::SetDefaultParameters);
}

void QuarnAnalyticsProxy::CustomEvent(const std::string& eventName,
                                      std::optional<AnalyticsParameters> parameters,
                                      AnalyticsType analyticsType, bool trackDefaultParams) {
    m_analytics->CustomEvent(eventName, std::move(parameters), analyticsType, trackDefaultParams);
}

void QuarnAnalyticsProxy::CustomEvent(const AnalyticsEvent& analyticsEvent, AnalyticsType analyticsType,
                                      bool trackDefaultParams) {
    m_analytics->CustomEvent(analyticsEvent, analyticsType, trackDefaultParams);
}

void QuarnAnalyticsProxy::OnShareAnalyticsDataValueSet(AnalyticsStatus status) {
    m_analytics->OnShareAnalyticsDataValueSet(status);
}

AnalyticsParameters
QuarnAnalyticsProxy::SetDefaultParameters(std::optional<AnalyticsParameters> customEventParams) {
    AnalyticsParameters parameters = customEventParams.value_or(AnalyticsParameters{});
    // The cast drops the fraction: 12.9 seconds are reported as 12.
    parameters.Set("secs_in_game", static_cast<int>(SessionTime::RealtimeSinceStart()));
    return parameters;
}

} // namespace framework
