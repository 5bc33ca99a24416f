#pragma once

#include "engine/di/Installer.h"

namespace framework {

/// Binds the tracking-consent gate on iPhone only (the platform bound in the container says which);
/// elsewhere it binds nothing.
class IdfaInstaller : public engine::ComponentInstaller {
public:
    void InstallBindings(engine::DiContainer& container) override;
};

} // namespace framework
