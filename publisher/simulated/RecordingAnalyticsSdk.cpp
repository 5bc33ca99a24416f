/*
 * Keeps the initialised flag and the design events in memory, in sending order and with repeats,
 * and logs each call.
 */
#include "publisher/simulated/RecordingAnalyticsSdk.h"

#include "engine/log/Log.h"

namespace publisher {

void RecordingAnalyticsSdk::Initialize() {
    m_initialized = true;
    engine::Log::Info("Analytics SDK (simulated): initialised");
}

void RecordingAnalyticsSdk::DesignEvent(const std::string& eventName) {
    m_designEvents.push_back(eventName);
    engine::Log::Info("Analytics SDK (simulated): design event " + eventName);
}

} // namespace publisher
