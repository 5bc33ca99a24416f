#pragma once

#include "game/combat/items/AbstractShopItemConfig.h"

#include <memory>

namespace game {

/// One album entry: the shop entry it opens and its place in the opening order. Entries that share an
/// OpenIndex form one group of equals.
class AlbumItemConfig {
public:
    AlbumItemConfig() = default;
    AlbumItemConfig(std::shared_ptr<AbstractShopItemConfig> shopItemConfig, int openIndex)
        : OpenIndex(openIndex), m_shopItemConfig(std::move(shopItemConfig)) {}

    /// None when the album's file names no entry.
    const std::shared_ptr<AbstractShopItemConfig>& ShopItemConfig() const { return m_shopItemConfig; }

    int OpenIndex = 0;

private:
    std::shared_ptr<AbstractShopItemConfig> m_shopItemConfig;
};

} // namespace game
