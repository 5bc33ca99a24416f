#pragma once

#include "engine/di/Installer.h"

namespace framework {

/// Binds the module framework's services: the auto-bound data models, the modules sub-loader and the
/// decorating ad and analytics proxies.
class MetaCoreInstaller : public engine::Installer {
public:
    void InstallBindings(engine::DiContainer& container) override;
};

} // namespace framework
