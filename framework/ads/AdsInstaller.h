#pragma once

namespace engine {
class DiContainer;
}

namespace framework {

/// Binds the ad service in the two layers the application-wide context uses.
class AdsInstaller {
public:
    /// The core layer: a fresh QuarnAdsSimulationConfig (cached) and IAds to QuarnAdsSimulator (cached).
    static void InstallSimulator(engine::DiContainer& container);
    /// The module layer: every consumer of IAds receives QuarnAdsProxy around the core binding.
    static void InstallProxy(engine::DiContainer& container);
};

} // namespace framework
