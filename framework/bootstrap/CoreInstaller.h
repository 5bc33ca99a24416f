#pragma once

#include "engine/di/Installer.h"

namespace framework {

/// The first installer of the application-wide context: the signal bus, the command factories and the
/// core services every other installer builds on.
class CoreInstaller : public engine::Installer {
public:
    void InstallBindings(engine::DiContainer& container) override;

    /// The macro, sequence, parallel and action command factories, in the order the core binds them.
    static void BindCommandFactories(engine::DiContainer& container);
};

} // namespace framework
