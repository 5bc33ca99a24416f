/*
 * Stands in for an analytics service by writing events and consent changes to the log. Both
 * CustomEvent overloads end in the one taking a name, which adds the default parameters before
 * logging.
 */
#include "framework/analytics/QuarnAnalitycsDummy.h"

#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"

namespace framework {

namespace {
const auto registration = engine::TypeRegistration<QuarnAnalitycsDummy>("QuarnAnalitycsDummy")
                              .FullName(QuarnAnalitycsDummy::FullTypeName)
                              .Interface<IAnalytics>();
} // namespace

void QuarnAnalitycsDummy::CustomEvent(const std::string& eventName,
                                      std::optional<AnalyticsParameters> parameters, AnalyticsType,
                                      bool trackDefaultParams) {
    if (trackDefaultParams) {
        // Fillers form a chain in list order: each gets the previous one's result, so a later
        // filler sees what earlier ones added. The first may receive no parameters.
        for (const ParametersFillerFunction& filler : m_parametersFiller) {
            parameters = filler(std::move(parameters));
        }
    }
    // An event still without parameters is logged as its name followed by "()".
    engine::Log::Info("Analytics event: " +
                      AnalyticsEvent::Describe(eventName, parameters.value_or(AnalyticsParameters{})));
}

void QuarnAnalitycsDummy::CustomEvent(const AnalyticsEvent& analyticsEvent, AnalyticsType analyticsType,
                                      bool trackDefaultParams) {
    CustomEvent(analyticsEvent.Name(), analyticsEvent.Parameters(), analyticsType, trackDefaultParams);
}

void QuarnAnalitycsDummy::OnShareAnalyticsDataValueSet(AnalyticsStatus status) {
    // Awaiting is logged with IsEnabled=True, since only Disabled counts as a refusal.
    engine::Log::Info(std::string(FullTypeName) + ". OnShareAnalyticsDataValueSet: " +
                      std::string(AnalyticsStatusExtension::Name(status)) + " (IsEnabled=" +
                      (AnalyticsStatusExtension::IsEnabled(status) ? "True" : "False") + ")");
}

} // namespace framework
