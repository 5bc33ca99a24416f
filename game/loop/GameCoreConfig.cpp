/*
 * Reads the switches of the game loop together with its two level assets, and passes the injection
 * container on to the level list.
 */
#include "game/loop/GameCoreConfig.h"

#include "engine/assets/AssetReadContext.h"
#include "engine/core/TypeRegistry.h"
#include "game/levels/LevelsConfig.h"
#include "game/levels/LevelsConfigAssets.h"

namespace game {
namespace {

const auto kType = engine::TypeRegistration<GameCoreConfig>("GameCoreConfig")
                       .FullName("Quarn.GameCore.Configs.GameCoreConfig")
                       .Base<framework::RemoteConfig>()
                       .Interface<engine::IInjectable>();

} // namespace

void GameCoreConfig::InjectDependencies(engine::DiContainer& container) {
    // The list is optional, and a config without one is left alone. A list set after this call is
    // not injected by it, so set the list first or call again.
    if (m_levelsConfig != nullptr) {
        m_levelsConfig->InjectDependencies(container);
    }
}

// The keys are the member names as text, so renaming a member does not change the asset format,
// but changing a key does.
void GameCoreConfig::Read(const nlohmann::json& fields, engine::AssetReadContext& context) {
    context.ReadField(fields, "UnloadLevelBeforeResult", UnloadLevelBeforeResult);
    context.ReadField(fields, "LevelPreLoads", LevelPreLoads);
    context.ReadField(fields, "ShowMenu", ShowMenu);
    context.ReadField(fields, "ShowLevelOnMenu", ShowLevelOnMenu);
    context.ReadField(fields, "ShowRateUs", ShowRateUs);
    context.ReadField(fields, "Restarts", Restarts);
    context.ReadField(fields, "m_levelsConfig", m_levelsConfig);
    context.ReadField(fields, "m_levelsConfigAssets", m_levelsConfigAssets);
}

} // namespace game
