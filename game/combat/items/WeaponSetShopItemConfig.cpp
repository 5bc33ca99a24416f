/*
 * Loads the shop entry of a weapon set and makes the item it grants. Read lets the base class take
 * its fields first and then adds the set, icon, rarity and bonus effect, while PublicData extends
 * the base's data in the same way.
 */
#include "game/combat/items/WeaponSetShopItemConfig.h"

#include "engine/assets/AssetReadContext.h"
#include "engine/core/TypeRegistry.h"
#include "game/combat/items/EnumField.h"
#include "game/combat/items/WeaponSetItem.h"

namespace game {
namespace {

const auto kType = engine::TypeRegistration<WeaponSetShopItemConfig>("WeaponSetShopItemConfig")
                       .FullName("WeaponSetShopItemConfig")
                       .Base<AbstractShopItemConfig>();

} // namespace

std::shared_ptr<framework::IItem> WeaponSetShopItemConfig::GetRewardItem() const {
    // Each call makes a separate item, so putting one into a slot leaves the others alone.
    auto item = std::make_shared<WeaponSetItem>();
    item->SlotIndex = -1;
    item->SetIsEquipable(false);
    item->SetId(Id);
    item->SetValue(1);
    return item;
}

std::string WeaponSetShopItemConfig::ToString() const {
    // An entry without a weapon set prints nothing after "WeaponSet=".
    return "[WeaponSetShopItemConfig Id=" + Id +
           " WeaponSet=" + (m_weaponSet ? m_weaponSet->ToString() : "") + "]";
}

void WeaponSetShopItemConfig::Read(const nlohmann::json& fields, engine::AssetReadContext& context) {
    AbstractShopItemConfig::Read(fields, context);
    context.ReadField(fields, "m_weaponSet", m_weaponSet);
    context.ReadField(fields, "m_iconShop", m_iconShop);
    ReadEnumField(fields, "m_rarity", WeaponRarityType::Epic, m_rarity, context);
    ReadEnumField(fields, "m_bonusEffect", WeaponBonusEffect::BreaksShieldAndSword, m_bonusEffect, context);
}

nlohmann::ordered_json WeaponSetShopItemConfig::PublicData() const {
    nlohmann::ordered_json data = AbstractShopItemConfig::PublicData();
    // Enums are written as their numbers: Legend goes out as 2.
    data["m_rarity"] = static_cast<int>(m_rarity);
    data["m_bonusEffect"] = static_cast<int>(m_bonusEffect);
    return data;
}

} // namespace game
