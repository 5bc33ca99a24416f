#pragma once

#include "publisher/sdk/PublisherRuntime.h"
#include "publisher/simulated/SimulatedPlatformSettings.h"

#include <memory>

namespace engine {
class Engine;
}

namespace publisher {

class SimulatedPlatformSide;

/// Wires the publisher layer into the application: the simulated platform side behind the
/// call-by-name bridge, the device services, and an installer for the application-wide context
/// that binds the no-ads channel and creates the adapter object from its template.
class PublisherAppSetup {
public:
    /// The built-in resource name of the adapter's object template.
    static constexpr const char* kAdapterResource = "PublisherAdapter";

    /// Call once, before the application-wide context installs (before ApplicationStart::Run);
    /// the engine must already hold the asset database with the template loader. The adapter then
    /// exists once the context has installed, kept across every scene load.
    static std::shared_ptr<SimulatedPlatformSide> Install(engine::Engine& engine,
                                                          const SimulatedPlatformSettings& settings,
                                                          const zx::PublisherDevice& device);
};

} // namespace publisher
