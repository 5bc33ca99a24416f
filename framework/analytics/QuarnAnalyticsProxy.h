#pragma once

#include "framework/analytics/IAnalytics.h"

#include <memory>

namespace framework {

/// What every consumer of IAnalytics receives: forwards to the decorated service and registers the
/// default parameter "secs_in_game" on it.
class QuarnAnalyticsProxy : public IAnalytics {
public:
    explicit QuarnAnalyticsProxy(std::shared_ptr<IAnalytics> analytics);

    /// The decorated service.
    const std::shared_ptr<IAnalytics>& Analytics() const { return m_analytics; }

    /// The decorated service's own list, so fillers added here land there.
    std::vector<ParametersFillerFunction>& ParametersFiller() override {
        return m_analytics->ParametersFiller();
    }
    void CustomEvent(const std::string& eventName, std::optional<AnalyticsParameters> parameters = {},
                     AnalyticsType analyticsType = AnalyticsType::Default,
                     bool trackDefaultParams = true) override;
    void CustomEvent(const AnalyticsEvent& analyticsEvent,
                     AnalyticsType analyticsType = AnalyticsType::Default,
                     bool trackDefaultParams = true) override;
    void OnShareAnalyticsDataValueSet(AnalyticsStatus status) override;

    /// Sets "secs_in_game" to the whole real seconds since start, replacing an earlier value.
    static AnalyticsParameters SetDefaultParameters(std::optional<AnalyticsParameters> customEventParams);

private:
    std::shared_ptr<IAnalytics> m_analytics;
};

} // namespace framework
