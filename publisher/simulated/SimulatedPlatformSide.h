#pragma once

#include "engine/core/FrameSystem.h"
#include "engine/platform/PlatformBridge.h"
#include "engine/platform/PlatformSide.h"
#include "publisher/simulated/SimulatedPlatformSettings.h"

#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace publisher {

/// One call the simulated side received.
struct SimulatedCall {
    std::string className;
    std::string method;
    std::vector<engine::BridgeArgument> arguments;

    /// The argument at index as text (ints and bools written out), "" when missing.
    std::string Text(std::size_t index) const;
};

/// Stands in for the publisher's platform-side SDK: answers the channel and ad readiness from its
/// settings, answers opened videos on the frame loop after a delay, gives neutral answers (false,
/// 0, "") to everything else, and records every call.
class SimulatedPlatformSide final : public engine::PlatformSide, public engine::FrameSystem {
public:
    SimulatedPlatformSide(engine::PlatformBridge& bridge, SimulatedPlatformSettings settings);

    /// Makes a simulated side and puts it behind the engine's platform bridge.
    static std::shared_ptr<SimulatedPlatformSide> Install(engine::Engine& engine,
                                                          SimulatedPlatformSettings settings);

    bool HasClass(const std::string& className) const override;
    std::optional<engine::BridgeResult>
    CallStatic(const std::string& className, const std::string& method,
               const std::vector<engine::BridgeArgument>& arguments) override;
    void Update(const engine::Time& time) override;

    SimulatedPlatformSettings& Settings() { return m_settings; }
    const std::vector<SimulatedCall>& Calls() const { return m_calls; }
    /// The recorded calls of one method, in order.
    std::vector<SimulatedCall> CallsOf(const std::string& method) const;
    /// Method names of the calls, in order, for reading a call sequence at a glance.
    std::vector<std::string> MethodSequence() const;
    void ClearCalls() { m_calls.clear(); }

private:
    struct PendingAnswer {
        float secondsLeft;
        std::string placement;
    };

    engine::BridgeResult Answer(const std::string& method,
                                const std::vector<engine::BridgeArgument>& arguments);
    std::string VideoAnswer(const std::string& placement) const;

    engine::PlatformBridge& m_bridge;
    SimulatedPlatformSettings m_settings;
    std::vector<SimulatedCall> m_calls;
    std::vector<PendingAnswer> m_pending;
};

} // namespace publisher
