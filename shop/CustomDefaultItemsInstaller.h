#pragma once

#include "engine/di/Dependencies.h"
#include "shop/IShopStartStep.h"

#include <memory>

namespace framework {
class GameDataModel;
class RewardsResourcesManager;
class User;
} // namespace framework

namespace game {
class GameConfig;
}

namespace shop {

/// Grants the game's default shop entries at start: the first default skin is worn, default weapon sets
/// take the free weapon-choice slots in resource order; then every owned skin and weapon set missing from
/// the saved order lists is appended to them. A second start changes nothing.
class CustomDefaultItemsInstaller : public IShopStartStep {
public:
    using InjectDeps = engine::Deps<engine::Dep<framework::User>, engine::OptionalDep<game::GameConfig>,
                                    engine::Dep<framework::GameDataModel>,
                                    engine::OptionalDep<framework::RewardsResourcesManager>>;

    void Inject(std::shared_ptr<framework::User> user, std::shared_ptr<game::GameConfig> gameConfig,
                std::shared_ptr<framework::GameDataModel> gameDataModel,
                std::shared_ptr<framework::RewardsResourcesManager> rewardsResourcesManager);

    void Initialize() override;

private:
    /// The lowest weapon-choice slot no owned set holds, or -1 when all are taken.
    int LowestFreeSlot() const;

    std::shared_ptr<framework::User> m_user;
    std::shared_ptr<game::GameConfig> m_gameConfig;
    std::shared_ptr<framework::GameDataModel> m_gameDataModel;
    std::shared_ptr<framework::RewardsResourcesManager> m_rewardsResourcesManager;
};

} // namespace shop
