#pragma once

#include "engine/di/Installer.h"

namespace framework {

/// Binds the module framework's services: the profile and the auto-bound data models, the modules
/// sub-loader, the load, save and module command factories, the module operations and signals, the
/// asset provider and the decorating ad and analytics proxies.
class MetaCoreInstaller : public engine::Installer {
public:
    void InstallBindings(engine::DiContainer& container) override;
};

} // namespace framework
