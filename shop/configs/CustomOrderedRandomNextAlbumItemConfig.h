#pragma once

#include "shop/configs/OrderedRandomNextAlbumItemConfig.h"

namespace framework {
class GameDataModel;
}

namespace shop {

/// The game's picker: as the ordered random one, and it never offers what the player ever had (the saved
/// order lists) nor what the fortune wheel shows now.
class CustomOrderedRandomNextAlbumItemConfig : public OrderedRandomNextAlbumItemConfig {
public:
    void InjectDependencies(engine::DiContainer& container) override;

protected:
    bool IsCandidate(const game::AbstractShopItemConfig& shopItem) const override;

private:
    std::shared_ptr<framework::GameDataModel> m_gameDataModel;
};

} // namespace shop
