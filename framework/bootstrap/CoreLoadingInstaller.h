#pragma once

#include "engine/di/Installer.h"

namespace engine {
class ProjectContext;
}

namespace framework {

/// Binds the start-up loading controllers; its pre-install handler puts the core installers first in
/// the application-wide context and adds the core loader configs to its asset installers.
class CoreLoadingInstaller : public engine::Installer {
public:
    void InstallBindings(engine::DiContainer& container) override;

    /// Registers OnPreInstallProjectContext on the context; run once, before the first scene.
    static void ProjectContextRegistration(engine::ProjectContext& context);
    static void OnPreInstallProjectContext(engine::ProjectContext& context);
};

} // namespace framework
