/*
 * Builds an event's parameter list and renders a name with its parameters as one line of text.
 */
#include "framework/analytics/AnalyticsEvent.h"

namespace framework {

AnalyticsEvent& AnalyticsEvent::AddParameter(const std::string& parameterName, AnalyticsValue value) {
    // A repeated name keeps its first value, and the chain carries on.
    m_parameters.Add(parameterName, std::move(value));
    return *this;
}

std::string AnalyticsEvent::Describe(const std::string& name, const AnalyticsParameters& parameters) {
    std::string text = name + " (";
    for (const auto& [key, value] : parameters.Entries()) {
        text += "\"" + key + "\": \"" + AnalyticsParameters::ValueText(value) + "\", ";
    }
    // Drops the last ", ". Without parameters there is none, and the cut would eat the " ("
    // instead.
    if (!parameters.Empty()) {
        text.resize(text.size() - 2);
    }
    return text + ")";
}

} // namespace framework
