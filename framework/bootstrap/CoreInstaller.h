#pragma once

#include "engine/di/Installer.h"

namespace framework {

/// The first installer of the application-wide context: the signal bus, the command factories, the ad
/// simulator and the logging analytics, which every other installer builds on.
class CoreInstaller : public engine::Installer {
public:
    void InstallBindings(engine::DiContainer& container) override;

    /// The macro, sequence, parallel and action command factories alone (for containers of their own).
    static void BindCommandFactories(engine::DiContainer& container);
};

} // namespace framework
