/*
 * Declares the shop tab that holds its rewards directly: Read or SetItems fills the list and Items
 * hands it out.
 */
#pragma once

#include "game/combat/items/ShopItemsConfigBase.h"

namespace game {

/// A plain tab: a list of rewards.
class ShopItemsConfig : public ShopItemsConfigBase {
public:
    ShopItemsConfig() : ShopItemsConfigBase(false) {}

    // Returns a copy of the list, but the rewards in it stay shared with the tab.
    std::vector<std::shared_ptr<framework::RewardConfig>> Items() const override { return m_items; }
    void SetItems(std::vector<std::shared_ptr<framework::RewardConfig>> items) { m_items = std::move(items); }

    void Read(const nlohmann::json& fields, engine::AssetReadContext& context) override;

private:
    std::vector<std::shared_ptr<framework::RewardConfig>> m_items;
};

} // namespace game
