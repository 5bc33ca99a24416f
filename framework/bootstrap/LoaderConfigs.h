#pragma once

#include "engine/assets/ConfigAsset.h"
#include "engine/di/Installer.h"
#include "framework/bootstrap/IOrder.h"

#include <memory>

namespace engine {
class ProjectContext;
}

namespace framework {

/// The second asset installer of the application-wide context (order -50): binds itself, the module
/// system with every module's configs and installer, then the module framework's services.
class LoaderConfigs : public engine::ConfigAsset,
                      public engine::AssetInstaller,
                      public IOrder,
                      public std::enable_shared_from_this<LoaderConfigs> {
public:
    std::int32_t Order() const override { return -50; }

    void InstallBindings(engine::DiContainer& container) override;

    /// The built-in resource "LoaderConfigs" (required).
    static std::shared_ptr<LoaderConfigs> Load();
    /// Registers the handler that puts this asset and the game's configs installer among the asset
    /// installers; run once, before the first scene.
    static void ProjectContextRegistration(engine::ProjectContext& context);
    static void OnPreInstallProjectContext(engine::ProjectContext& context);
};

} // namespace framework
