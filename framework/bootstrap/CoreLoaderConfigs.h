#pragma once

#include "engine/assets/ConfigAsset.h"
#include "engine/di/Installer.h"
#include "framework/bootstrap/ConfigComponentInstaller.h"
#include "framework/bootstrap/IOrder.h"

#include <memory>
#include <vector>

namespace framework {

/// The first asset installer of the application-wide context (order -100): binds itself and brings the
/// framework's own component installers (geo lookup, tracking consent, audio, UI).
class CoreLoaderConfigs : public engine::ConfigAsset,
                          public engine::AssetInstaller,
                          public IOrder,
                          public std::enable_shared_from_this<CoreLoaderConfigs> {
public:
    std::int32_t Order() const override { return -100; }
    const std::vector<std::shared_ptr<ConfigComponentInstaller>>& TemplateInstallers() const {
        return m_templateInstallers;
    }

    void InstallBindings(engine::DiContainer& container) override;
    void Read(const nlohmann::json& fields, engine::AssetReadContext& context) override;

    /// The built-in resource "CoreLoaderConfigs" (required).
    static std::shared_ptr<CoreLoaderConfigs> Load();

    std::vector<std::shared_ptr<ConfigComponentInstaller>> m_templateInstallers;
};

} // namespace framework
