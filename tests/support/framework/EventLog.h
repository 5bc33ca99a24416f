/*
 * Stands in for the analytics service and turns events into strings that tests can compare. Code
 * under test registers fillers through ParametersFiller and sends events through CustomEvent; Take
 * returns what has gathered since the last call.
 */
#pragma once

#include "framework/analytics/AnalyticsEvent.h"
#include "framework/analytics/IAnalytics.h"

#include <optional>
#include <string>
#include <vector>

namespace framework::testing {

/// Keeps each event as "name (params)", with the default parameters of the fillers added.
class EventLog : public framework::IAnalytics {
public:
    std::vector<ParametersFillerFunction>& ParametersFiller() override { return m_fillers; }
    void CustomEvent(const std::string& eventName, std::optional<framework::AnalyticsParameters> parameters,
                     framework::AnalyticsType, bool trackDefaultParams) override {
        if (trackDefaultParams) {
            // Each filler gets the result of the one before, so they apply in the order they were
            // added.
            for (const auto& filler : m_fillers) {
                parameters = filler(std::move(parameters));
            }
        }
        events.push_back(framework::AnalyticsEvent::Describe(
            eventName, parameters.value_or(framework::AnalyticsParameters{})));
    }
    // A ready-made event is written as it is, without running the fillers, whatever the last
    // argument says.
    void CustomEvent(const framework::AnalyticsEvent& event, framework::AnalyticsType, bool) override {
        events.push_back(event.ToString());
    }
    void OnShareAnalyticsDataValueSet(framework::AnalyticsStatus) override {}

    /// The events so far; clears them.
    std::vector<std::string> Take() {
        std::vector<std::string> taken = std::move(events);
        // A moved-from vector has no guaranteed content, so it is emptied explicitly.
        events.clear();
        return taken;
    }

    std::vector<std::string> events;

private:
    std::vector<ParametersFillerFunction> m_fillers;
};

} // namespace framework::testing
