#pragma once

#include "engine/assets/ConfigAsset.h"
#include "engine/di/Installer.h"

#include <memory>
#include <vector>

namespace framework {

/// Binds configuration assets of any type into the context: the game's configs installer (built-in
/// resource "ConfigsInstaller", optional) and the loader configs for each module's config assets.
class ConfigsInstaller : public engine::ConfigAsset, public engine::AssetInstaller {
public:
    std::vector<std::shared_ptr<engine::ConfigAsset>> m_configs;

    void InstallBindings(engine::DiContainer& container) override { InstallBindings(container, m_configs); }
    void Read(const nlohmann::json& fields, engine::AssetReadContext& context) override;

    /// Binds each asset under its runtime type and all its interfaces, from that instance, and queues it
    /// for injection; empty entries are skipped.
    static void InstallBindings(engine::DiContainer& container,
                                const std::vector<std::shared_ptr<engine::ConfigAsset>>& configs);
};

} // namespace framework
