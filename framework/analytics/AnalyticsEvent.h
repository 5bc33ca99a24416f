#pragma once

#include "framework/analytics/AnalyticsParameters.h"

#include <string>

namespace framework {

/// A named analytics event with its parameters, built by chaining AddParameter.
class AnalyticsEvent {
public:
    explicit AnalyticsEvent(std::string name) : m_name(std::move(name)) {}

    const std::string& Name() const { return m_name; }
    const AnalyticsParameters& Parameters() const { return m_parameters; }

    /// Adds the pair (names are unique within an event) and returns the event for chaining.
    AnalyticsEvent& AddParameter(const std::string& parameterName, AnalyticsValue value);

    /// `name ("key": "value", ...)`, or `name ()` without parameters.
    std::string ToString() const { return Describe(m_name, m_parameters); }
    static std::string Describe(const std::string& name, const AnalyticsParameters& parameters);

private:
    std::string m_name;
    AnalyticsParameters m_parameters;
};

} // namespace framework
