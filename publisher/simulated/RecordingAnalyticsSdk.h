#pragma once

#include "publisher/adapter/IAnalyticsSdk.h"

#include <string>
#include <vector>

namespace publisher {

/// The analytics SDK on the desktop: nothing leaves the machine. It records what the game sends and
/// logs each event, as the simulated platform side does for the publisher's calls.
class RecordingAnalyticsSdk final : public IAnalyticsSdk {
public:
    void Initialize() override;
    void DesignEvent(const std::string& eventName) override;

    bool Initialized() const { return m_initialized; }
    const std::vector<std::string>& DesignEvents() const { return m_designEvents; }

private:
    bool m_initialized = false;
    std::vector<std::string> m_designEvents;
};

} // namespace publisher
