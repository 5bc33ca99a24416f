/*
 * Extends the common shop entry with weapon sets, a shop icon and a rarity, and builds the skin
 * item that the entry grants. Reading and public data both let the base go first and then add the
 * skin's own fields.
 */
#include "game/combat/items/PersonSkinShopItemConfig.h"

#include "engine/assets/AssetReadContext.h"
#include "engine/core/TypeRegistry.h"
#include "game/combat/items/EnumField.h"
#include "game/combat/items/PersonSkinItem.h"

namespace game {
namespace {

const auto kType = engine::TypeRegistration<PersonSkinShopItemConfig>("PersonSkinShopItemConfig")
                       .FullName("PersonSkinShopItemConfig")
                       .Base<AbstractShopItemConfig>();

} // namespace

// Each call makes a new item, so changing one does not affect another. It carries the entry's Id,
// which ties it back to this config, and being equipable it makes the base's CanEquip return true.
std::shared_ptr<framework::IItem> PersonSkinShopItemConfig::GetRewardItem() const {
    auto item = std::make_shared<PersonSkinItem>();
    item->SetIsEquipable(true);
    item->SetId(Id);
    item->SetValue(1);
    return item;
}

std::string PersonSkinShopItemConfig::ToString() const {
    std::string text = "[PersonSkinShopItemConfig Id=" + Id + " WeaponSets=[";
    for (std::size_t i = 0; i < m_weaponConfigs.size(); ++i) {
        // A null weapon set prints as an empty name but keeps its separator: a set named A
        // followed by a null gives "[A, ]".
        text += (i > 0 ? ", " : "") + (m_weaponConfigs[i] ? m_weaponConfigs[i]->Name() : std::string());
    }
    return text + "]]";
}

void PersonSkinShopItemConfig::Read(const nlohmann::json& fields, engine::AssetReadContext& context) {
    AbstractShopItemConfig::Read(fields, context);
    context.ReadField(fields, "m_weaponConfigs", m_weaponConfigs);
    context.ReadField(fields, "m_iconShop", m_iconShop);
    ReadEnumField(fields, "personSkinRarity", PersonSkinRarityType::Epic, personSkinRarity, context);
}

nlohmann::ordered_json PersonSkinShopItemConfig::PublicData() const {
    nlohmann::ordered_json data = AbstractShopItemConfig::PublicData();
    // Only the rarity is added; the weapon sets and the shop icon stay out of the public data.
    data["personSkinRarity"] = static_cast<int>(personSkinRarity);
    return data;
}

} // namespace game
