#pragma once

#include "engine/di/IInjectable.h"
#include "shop/configs/NextAlbumItemConfig.h"

#include <functional>
#include <memory>

namespace framework {
class User;
}

namespace shop {

/// Picks at random among the lowest OpenIndex of the entries that cost something and are not owned.
class OrderedRandomNextAlbumItemConfig : public NextAlbumItemConfig, public engine::IInjectable {
public:
    void InjectDependencies(engine::DiContainer& container) override;
    const game::AlbumItemConfig* GetNextAlbumItem(const game::AlbumItemsConfig& album) override;

protected:
    /// Whether the entry's shop item may be offered; the base refuses free and owned ones.
    virtual bool IsCandidate(const game::AbstractShopItemConfig& shopItem) const;
    const std::shared_ptr<framework::User>& User() const { return m_user; }

private:
    std::shared_ptr<framework::User> m_user;
};

} // namespace shop
