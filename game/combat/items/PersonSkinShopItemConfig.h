#pragma once

#include "game/combat/items/WeaponSetShopItemConfig.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace game {

/// The shop entry of one person skin; its model template is the player's body while it is worn, and its
/// weapon sets show in its previews and come with it as a bonus-level gift.
class PersonSkinShopItemConfig : public AbstractShopItemConfig {
public:
    enum class PersonSkinRarityType : std::int32_t {
        Common = 0,
        Special = 1,
        Legend = 2,
        Epic = 3,
    };

    const std::vector<std::shared_ptr<WeaponSetShopItemConfig>>& WeaponConfigs() const {
        return m_weaponConfigs;
    }
    void SetWeaponConfigs(std::vector<std::shared_ptr<WeaponSetShopItemConfig>> configs) {
        m_weaponConfigs = std::move(configs);
    }
    /// The skin's icon on a fortune-wheel sector.
    const engine::AssetReference& IconShop() const { return m_iconShop; }
    PersonSkinRarityType PersonSkinRarity() const { return personSkinRarity; }

    /// A new equipable PersonSkinItem of this entry's id, amount 1.
    std::shared_ptr<framework::IItem> GetRewardItem() const override;
    /// "[PersonSkinShopItemConfig Id={0} WeaponSets=[name, name]]".
    std::string ToString() const override;

    void Read(const nlohmann::json& fields, engine::AssetReadContext& context) override;

protected:
    nlohmann::ordered_json PublicData() const override;

private:
    std::vector<std::shared_ptr<WeaponSetShopItemConfig>> m_weaponConfigs;
    engine::AssetReference m_iconShop;
    PersonSkinRarityType personSkinRarity = PersonSkinRarityType::Common;
};

} // namespace game
