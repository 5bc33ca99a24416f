#pragma once

#include "engine/assets/AssetHandle.h"
#include "engine/assets/AssetReference.h"
#include "game/combat/items/WeaponSetShopItemConfig.h"

#include <memory>
#include <string>

namespace framework {
class GameDataModel;
class RewardsResourcesManager;
class User;
} // namespace framework

namespace game {

class AlbumItemsConfig;
class GameConfig;

/// One weapon-set slot of a fight sub-level: a specific set, or the player's set of an owned slot, or a
/// random draw from an album; shown in Order, possibly for a rewarded video.
class LevelWeaponSetItem {
public:
    bool IsSpecific = false;
    /// The configured set, as the level template references it.
    engine::AssetReference m_weaponSetShopItemConfig;
    /// Which owned weapon-choice slot the entry stands for.
    int WeaponSlotIndex = 0;
    int Order = 0;
    bool IsAd = false;
    bool UseRandomAnimation = true;
    /// The last random draw of this slot (never saved).
    std::shared_ptr<game::WeaponSetShopItemConfig> RandomItem;

    /// The configured set once its reference has loaded (shop entries stay loaded with the rewards
    /// resources, so this is at once in the game), or the one given in code.
    std::shared_ptr<game::WeaponSetShopItemConfig> WeaponSetShopItemConfig() const;
    void SetWeaponSetShopItemConfig(std::shared_ptr<game::WeaponSetShopItemConfig> config) {
        m_config = std::move(config);
    }

    /// The set the slot offers now, or none: the specific set; else the draw of the second slot in the
    /// one-slot variant; else the set the player keeps in slot WeaponSlotIndex. A draw picks uniformly
    /// among the album's sets that are not excluded (or, with the user, not owned) and gives none, logged,
    /// when every set is.
    std::shared_ptr<game::WeaponSetShopItemConfig>
    GetConfig(const framework::User& user, const framework::RewardsResourcesManager& rewardsResourcesManager,
              const AlbumItemsConfig* albumItemsConfig, const GameConfig& weaponSelect,
              bool useRandomItemSelection, framework::GameDataModel& gameDataModel, bool isUser);

    /// "[LevelWeaponSetItem IsSpecific={0} Order={1} IsAd={2} WeaponSlotIndex={3} UseRandomAnimation={4}]".
    std::string ToString() const;

private:
    std::shared_ptr<game::WeaponSetShopItemConfig>
    GetRandomItem(const framework::User* user,
                  const framework::RewardsResourcesManager& rewardsResourcesManager,
                  const AlbumItemsConfig* albumItemsConfig, bool useRandomItemSelection,
                  framework::GameDataModel& gameDataModel);

    std::shared_ptr<game::WeaponSetShopItemConfig> m_config;
    mutable engine::AssetHandle<game::WeaponSetShopItemConfig> m_load;
};

} // namespace game
