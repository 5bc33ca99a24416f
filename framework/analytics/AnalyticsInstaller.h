#pragma once

namespace engine {
class DiContainer;
}

namespace framework {

/// Binds the analytics service in the two layers the application-wide context uses.
class AnalyticsInstaller {
public:
    /// The core layer: IAnalytics to the logging dummy (cached) and the forwarding of error log lines.
    static void InstallDummy(engine::DiContainer& container);
    /// The module layer: every consumer of IAnalytics receives QuarnAnalyticsProxy around the core binding.
    static void InstallProxy(engine::DiContainer& container);
};

} // namespace framework
