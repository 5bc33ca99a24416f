#pragma once

#include "engine/assets/ConfigAsset.h"
#include "framework/rewards/RewardConfig.h"

#include <memory>
#include <vector>

namespace game {

/// One tab of the shop: a plain list of rewards or an album.
class ShopItemsConfigBase : public engine::ConfigAsset {
public:
    bool IsAlbum() const { return m_isAlbum; }
    /// The tab's rewards in order (none where an entry names none).
    virtual std::vector<std::shared_ptr<framework::RewardConfig>> Items() const = 0;

protected:
    explicit ShopItemsConfigBase(bool isAlbum) : m_isAlbum(isAlbum) {}

private:
    bool m_isAlbum;
};

} // namespace game
