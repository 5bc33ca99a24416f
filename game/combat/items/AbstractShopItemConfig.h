#pragma once

#include "engine/assets/AssetReference.h"
#include "framework/rewards/RewardConfig.h"
#include "game/combat/items/ShopPriceType.h"

namespace game {

/// A shop entry: a reward the rewards resources can find and grant, with its model, price, unlock level
/// and icons. Its id is the reward's id: items, saved orders and look-ups all use that one text.
class AbstractShopItemConfig : public framework::RewardConfig {
public:
    /// The entry's 3D model, loaded for previews.
    engine::AssetReference TemplateReference;
    ShopPriceType PriceType = ShopPriceType::Coins;
    /// In coins, compared with and taken from the balance as a double.
    double Price = 0;
    /// The level number from which the shop offers the entry.
    int UnlockLevel = 0;
    /// Sprite references; a UI image shows one by its key.
    engine::AssetReference Icon;
    engine::AssetReference LockedIcon;
    /// Granted to every player at start.
    bool IsDefault = false;

    /// Whether the entry's reward item can be equipped (skins can, weapon sets cannot).
    bool CanEquip() const;

    void Read(const nlohmann::json& fields, engine::AssetReadContext& context) override;

protected:
    nlohmann::ordered_json PublicData() const override;
};

} // namespace game
