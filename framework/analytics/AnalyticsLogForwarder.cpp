/*
 * Listens to the engine's log and turns error and exception lines into analytics events.
 * Initialize registers the listener and Dispose removes it, with a listener id of 0 meaning that
 * none is registered.
 */
#include "framework/analytics/AnalyticsLogForwarder.h"

#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"

namespace framework {

namespace {
const auto registration = engine::TypeRegistration<AnalyticsLogForwarder>("AnalyticsLogForwarder")
                              .Interface<engine::IInitializable, engine::IDisposable>();
} // namespace

void AnalyticsLogForwarder::Initialize() {
    // A second listener would send each event twice.
    if (m_listener != 0) {
        return;
    }
    m_listener = engine::Log::AddListener([this](const engine::LogEntry& entry) {
        const bool isError =
            entry.level == engine::LogLevel::Error || entry.level == engine::LogLevel::Exception;
        if (!isError || m_sending) {
            return;
        }
        m_sending = true;
        m_analytics->CustomEvent(EventName);
        m_sending = false;
    });
}

void AnalyticsLogForwarder::Dispose() {
    if (m_listener != 0) {
        engine::Log::RemoveListener(m_listener);
        // Resetting the id makes the destructor's repeated Dispose harmless and lets Initialize
        // register again.
        m_listener = 0;
    }
}

} // namespace framework
