#pragma once

#include "engine/assets/AssetReference.h"
#include "framework/bootstrap/ConfigsInstaller.h"

namespace engine {
class SignalBus;
}

namespace game {

/// The game's configs installer: binds the game's configuration assets, declares the gameplay signals
/// with their ids, and binds the player from its template once that has loaded.
class GameInstaller : public framework::ConfigsInstaller {
public:
    /// The class the player template's component is bound as.
    static constexpr const char* PlayerTypeName = "Player";

    void InstallBindings(engine::DiContainer& container) override;
    void Read(const nlohmann::json& fields, engine::AssetReadContext& context) override;

    /// Declares the gameplay signals on the bus, in their fixed order.
    static void DeclareSignals(engine::SignalBus& signals);

    engine::AssetReference m_playerTemplateReference;

private:
    void BindPlayer(engine::DiContainer& container, const engine::AssetObject& loaded);
};

} // namespace game
