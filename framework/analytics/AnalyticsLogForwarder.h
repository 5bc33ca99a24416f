#pragma once

#include "engine/di/Dependencies.h"
#include "engine/di/Lifecycle.h"
#include "framework/analytics/IAnalytics.h"

#include <cstdint>
#include <memory>

namespace framework {

/// Sends the design event "Exception" for every error and exception line of the engine's log, from
/// initialisation until disposal. The message text is not sent.
class AnalyticsLogForwarder : public engine::IInitializable, public engine::IDisposable {
public:
    static constexpr const char* EventName = "Exception";

    using ConstructorDeps = engine::Deps<engine::Dep<IAnalytics>>;
    explicit AnalyticsLogForwarder(std::shared_ptr<IAnalytics> analytics)
        : m_analytics(std::move(analytics)) {}
    ~AnalyticsLogForwarder() override { Dispose(); }
    AnalyticsLogForwarder(const AnalyticsLogForwarder&) = delete;
    AnalyticsLogForwarder& operator=(const AnalyticsLogForwarder&) = delete;

    void Initialize() override;
    void Dispose() override;

private:
    std::shared_ptr<IAnalytics> m_analytics;
    std::uint64_t m_listener = 0;
    /// Set while an event is being sent, so an error logged by the service itself does not loop.
    bool m_sending = false;
};

} // namespace framework
