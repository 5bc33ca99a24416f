#pragma once

#include "framework/analytics/IAnalytics.h"

namespace framework {

/// The analytics service of this build: sends nothing anywhere, but writes every event to the log (with
/// its default parameters when asked for), so a run's log shows what the game reports.
class QuarnAnalitycsDummy : public IAnalytics {
public:
    static constexpr const char* FullTypeName = "Modules.Core.Scripts.QuarnAnalitycsDummy";

    std::vector<ParametersFillerFunction>& ParametersFiller() override { return m_parametersFiller; }
    void CustomEvent(const std::string& eventName, std::optional<AnalyticsParameters> parameters = {},
                     AnalyticsType analyticsType = AnalyticsType::Default,
                     bool trackDefaultParams = true) override;
    void CustomEvent(const AnalyticsEvent& analyticsEvent,
                     AnalyticsType analyticsType = AnalyticsType::Default,
                     bool trackDefaultParams = true) override;
    void OnShareAnalyticsDataValueSet(AnalyticsStatus status) override;

private:
    std::vector<ParametersFillerFunction> m_parametersFiller;
};

} // namespace framework
