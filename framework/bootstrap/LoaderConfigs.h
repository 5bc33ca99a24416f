#pragma once

#include "engine/assets/ConfigAsset.h"
#include "engine/di/Installer.h"
#include "framework/bootstrap/IOrder.h"
#include "framework/modules/ILoaderConfigs.h"

#include <memory>
#include <vector>

namespace engine {
class ProjectContext;
}

namespace framework {

/// The second asset installer of the application-wide context (order -50): binds itself, the module
/// system with every module's configs and installer, then the module framework's services.
class LoaderConfigs : public engine::ConfigAsset,
                      public engine::AssetInstaller,
                      public IOrder,
                      public ILoaderConfigs,
                      public std::enable_shared_from_this<LoaderConfigs> {
public:
    std::int32_t Order() const override { return -50; }

    std::shared_ptr<LoadingModuleConfig> MainModuleConfig() const override { return m_mainModuleConfig; }
    void SetMainModuleConfig(std::shared_ptr<LoadingModuleConfig> config) {
        m_mainModuleConfig = std::move(config);
    }
    const std::vector<std::shared_ptr<LoadingModuleConfig>>& Configs() const override { return m_configs; }
    std::vector<std::shared_ptr<LoadingModuleConfig>>& Configs() { return m_configs; }

    void InstallBindings(engine::DiContainer& container) override;
    void Read(const nlohmann::json& fields, engine::AssetReadContext& context) override;

    /// The built-in resource "LoaderConfigs" (required).
    static std::shared_ptr<LoaderConfigs> Load();
    /// Registers the handler that puts this asset and the game's configs installer among the asset
    /// installers; run once, before the first scene.
    static void ProjectContextRegistration(engine::ProjectContext& context);
    static void OnPreInstallProjectContext(engine::ProjectContext& context);

private:
    std::shared_ptr<LoadingModuleConfig> m_mainModuleConfig;
    std::vector<std::shared_ptr<LoadingModuleConfig>> m_configs;
};

} // namespace framework
