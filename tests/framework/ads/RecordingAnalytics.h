#pragma once

#include "framework/analytics/IAnalytics.h"

#include <string>
#include <vector>

namespace adstest {

/// Keeps the text of every event sent, parameters included.
class RecordingAnalytics : public framework::IAnalytics {
public:
    std::vector<ParametersFillerFunction>& ParametersFiller() override { return m_fillers; }
    void CustomEvent(const std::string& eventName, std::optional<framework::AnalyticsParameters> parameters,
                     framework::AnalyticsType, bool) override {
        events.push_back(framework::AnalyticsEvent::Describe(
            eventName, parameters.value_or(framework::AnalyticsParameters{})));
    }
    void CustomEvent(const framework::AnalyticsEvent& event, framework::AnalyticsType, bool) override {
        events.push_back(event.ToString());
    }
    void OnShareAnalyticsDataValueSet(framework::AnalyticsStatus) override {}

    /// The events joined by " | "; clears them so each check sees only what is new.
    std::string Take() {
        std::string joined;
        for (const std::string& event : events) {
            joined += (joined.empty() ? "" : " | ") + event;
        }
        events.clear();
        return joined;
    }

    std::vector<std::string> events;

private:
    std::vector<ParametersFillerFunction> m_fillers;
};

} // namespace adstest
