#pragma once

#include "game/combat/items/AlbumItemConfig.h"
#include "game/combat/items/ShopItemsConfigBase.h"

#include <vector>

namespace game {

/// An album tab: entries opened one after another in their OpenIndex order (the next one chosen by the
/// shop's picker), read also by the weapon choice and the fortune wheel to find items to offer.
class AlbumItemsConfig : public ShopItemsConfigBase {
public:
    AlbumItemsConfig() : ShopItemsConfigBase(true) {}

    const std::vector<AlbumItemConfig>& AlbumItemConfigs() const { return m_items; }
    void SetAlbumItemConfigs(std::vector<AlbumItemConfig> items) { m_items = std::move(items); }

    /// The entries' shop items, in list order.
    std::vector<std::shared_ptr<framework::RewardConfig>> Items() const override;
    /// The first entry whose OpenIndex is the index; null, logged, when none carries it.
    const AlbumItemConfig* GetConfig(int index) const;
    /// The entries, in list order, whose OpenIndex is the index or above.
    std::vector<const AlbumItemConfig*> GetAvailableConfigs(int index) const;

    void Read(const nlohmann::json& fields, engine::AssetReadContext& context) override;

private:
    std::vector<AlbumItemConfig> m_items;
};

} // namespace game
