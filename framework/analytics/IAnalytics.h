#pragma once

#include "framework/analytics/AnalyticsEvent.h"
#include "framework/analytics/AnalyticsStatus.h"
#include "framework/analytics/AnalyticsType.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace framework {

/// Where screens and services report what the player does.
class IAnalytics {
public:
    /// A default-parameter function: takes the event's parameters (none when the caller gave none) and
    /// returns them with its own added.
    using ParametersFillerFunction = std::function<AnalyticsParameters(std::optional<AnalyticsParameters>)>;

    virtual ~IAnalytics() = default;

    /// The default-parameter functions; this list only grows.
    virtual std::vector<ParametersFillerFunction>& ParametersFiller() = 0;
    virtual void CustomEvent(const std::string& eventName, std::optional<AnalyticsParameters> parameters = {},
                             AnalyticsType analyticsType = AnalyticsType::Default,
                             bool trackDefaultParams = true) = 0;
    virtual void CustomEvent(const AnalyticsEvent& analyticsEvent,
                             AnalyticsType analyticsType = AnalyticsType::Default,
                             bool trackDefaultParams = true) = 0;
    virtual void OnShareAnalyticsDataValueSet(AnalyticsStatus status) = 0;
};

} // namespace framework
