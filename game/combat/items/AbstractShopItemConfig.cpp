/*
 * Loads the fields that shop entries have in common, writes them back out as public data, and
 * answers whether the reward can be equipped by asking the item that the concrete entry builds.
 * Read and PublicData both run the reward's own version first, so a derived entry that extends
 * them should call these in the same way.
 */
#include "game/combat/items/AbstractShopItemConfig.h"

#include "engine/assets/AssetReadContext.h"
#include "engine/core/TypeRegistry.h"
#include "game/combat/items/EnumField.h"

namespace game {
namespace {

const auto kType = engine::TypeRegistration<AbstractShopItemConfig>("AbstractShopItemConfig")
                       .FullName("Quarn.Modules.Shop.Configs.Items.AbstractShopItemConfig")
                       .Base<framework::RewardConfig>();

} // namespace

// An entry that yields no item counts as not equipable.
bool AbstractShopItemConfig::CanEquip() const {
    const std::shared_ptr<framework::IItem> item = GetRewardItem();
    return item != nullptr && item->IsEquipable();
}

void AbstractShopItemConfig::Read(const nlohmann::json& fields, engine::AssetReadContext& context) {
    RewardConfig::Read(fields, context);
    context.ReadField(fields, "TemplateReference", TemplateReference);
    // Rewarded is the upper bound: a number below 0 or above it raises a field error and leaves
    // PriceType as it was, Coins by default.
    ReadEnumField(fields, "PriceType", ShopPriceType::Rewarded, PriceType, context);
    context.ReadField(fields, "Price", Price);
    context.ReadField(fields, "UnlockLevel", UnlockLevel);
    context.ReadField(fields, "Icon", Icon);
    context.ReadField(fields, "LockedIcon", LockedIcon);
    context.ReadField(fields, "IsDefault", IsDefault);
}

nlohmann::ordered_json AbstractShopItemConfig::PublicData() const {
    nlohmann::ordered_json data = RewardConfig::PublicData();
    // Asset references go out as their runtime keys and the price type as its number. The ordered
    // JSON keeps insertion order, so moving these lines reorders the output.
    data["TemplateReference"] = TemplateReference.RuntimeKey();
    data["PriceType"] = static_cast<int>(PriceType);
    data["Price"] = Price;
    data["UnlockLevel"] = UnlockLevel;
    data["Icon"] = Icon.RuntimeKey();
    data["LockedIcon"] = LockedIcon.RuntimeKey();
    data["IsDefault"] = IsDefault;
    return data;
}

} // namespace game
