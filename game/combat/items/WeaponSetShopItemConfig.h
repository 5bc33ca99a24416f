#pragma once

#include "game/combat/items/AbstractShopItemConfig.h"
#include "game/combat/items/WeaponSet.h"

#include <cstdint>
#include <memory>
#include <string>

namespace game {

/// The shop entry of one weapon set, with its rarity and what it breaks in a fight.
class WeaponSetShopItemConfig : public AbstractShopItemConfig {
public:
    /// Indexes the rarity tables of BonusEffectTips.
    enum class WeaponRarityType : std::int32_t {
        Common = 0,
        Special = 1,
        Legend = 2,
        Epic = 3,
    };

    enum class WeaponBonusEffect : std::int32_t {
        Nothing = 0,
        BreaksShield = 1,
        BreaksSword = 2,
        BreaksShieldAndSword = 3,
    };

    const std::shared_ptr<game::WeaponSet>& WeaponSet() const { return m_weaponSet; }
    /// The set's icon on a fortune-wheel sector.
    const engine::AssetReference& IconShop() const { return m_iconShop; }
    WeaponRarityType Rarity() const { return m_rarity; }
    WeaponBonusEffect BonusEffect() const { return m_bonusEffect; }

    void SetWeaponSet(std::shared_ptr<game::WeaponSet> weaponSet) { m_weaponSet = std::move(weaponSet); }
    void SetRarity(WeaponRarityType rarity) { m_rarity = rarity; }
    void SetBonusEffect(WeaponBonusEffect bonusEffect) { m_bonusEffect = bonusEffect; }

    /// A new WeaponSetItem of this entry's id, amount 1, in no slot, not equipable.
    std::shared_ptr<framework::IItem> GetRewardItem() const override;
    /// "[WeaponSetShopItemConfig Id={0} WeaponSet={1}]".
    std::string ToString() const override;

    void Read(const nlohmann::json& fields, engine::AssetReadContext& context) override;

protected:
    nlohmann::ordered_json PublicData() const override;

private:
    std::shared_ptr<game::WeaponSet> m_weaponSet;
    engine::AssetReference m_iconShop;
    WeaponRarityType m_rarity = WeaponRarityType::Common;
    WeaponBonusEffect m_bonusEffect = WeaponBonusEffect::Nothing;
};

} // namespace game
