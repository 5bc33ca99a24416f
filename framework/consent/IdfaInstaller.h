#pragma once

#include "framework/bootstrap/ConfigComponentInstaller.h"

namespace framework {

/// Binds the tracking-consent gate on iPhone only (the platform bound in the container says which);
/// elsewhere it binds nothing.
class IdfaInstaller : public ConfigComponentInstaller {
public:
    void InstallBindings(engine::DiContainer& container) override;
};

} // namespace framework
