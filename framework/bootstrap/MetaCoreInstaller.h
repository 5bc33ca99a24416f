#pragma once

#include "engine/di/Installer.h"

namespace framework {

/// Binds the module framework's services: the auto-bound data models and the modules sub-loader.
class MetaCoreInstaller : public engine::Installer {
public:
    void InstallBindings(engine::DiContainer& container) override;
};

} // namespace framework
