#pragma once

#include "engine/di/IInjectable.h"
#include "framework/remote/RemoteConfig.h"

#include <memory>

namespace game {

class LevelsConfig;
class LevelsConfigAssets;

/// Switches of the game loop (menu, preloading, rate-us, restarts) and the level list and catalogue.
class GameCoreConfig : public framework::RemoteConfig, public engine::IInjectable {
public:
    bool UnloadLevelBeforeResult = false;
    bool LevelPreLoads = true;
    bool ShowMenu = true;
    bool ShowLevelOnMenu = false;
    bool ShowRateUs = true;
    int Restarts = 0;

    const std::shared_ptr<LevelsConfig>& GetLevelsConfig() const { return m_levelsConfig; }
    const std::shared_ptr<LevelsConfigAssets>& GetLevelsConfigAssets() const { return m_levelsConfigAssets; }
    void SetLevelsConfig(std::shared_ptr<LevelsConfig> config) { m_levelsConfig = std::move(config); }
    void SetLevelsConfigAssets(std::shared_ptr<LevelsConfigAssets> assets) {
        m_levelsConfigAssets = std::move(assets);
    }

    /// Injects the levels config with the same container (its repeat strategy needs the store).
    void InjectDependencies(engine::DiContainer& container) override;
    void Init(engine::DiContainer& container) { InjectDependencies(container); }

    void Read(const nlohmann::json& fields, engine::AssetReadContext& context) override;

private:
    std::shared_ptr<LevelsConfig> m_levelsConfig;
    std::shared_ptr<LevelsConfigAssets> m_levelsConfigAssets;
};

} // namespace game
