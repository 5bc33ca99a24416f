#pragma once

#include "engine/di/IInjectable.h"
#include "shop/configs/NextAlbumItemConfig.h"

#include <memory>

namespace framework {
class User;
}

namespace shop {

namespace model {
class DataModel;
}

/// Opens the album in OpenIndex order by the shop's saved counter, owned or not.
class OrderedNextAlbumItemConfig : public NextAlbumItemConfig, public engine::IInjectable {
public:
    void InjectDependencies(engine::DiContainer& container) override;

    const game::AlbumItemConfig* GetNextAlbumItem(const game::AlbumItemsConfig& album) override;
    /// Advances the saved counter and saves the shop data.
    void ApplyAlbumItem(const game::AlbumItemConfig& entry) override;

private:
    std::shared_ptr<framework::User> m_user;
    std::shared_ptr<model::DataModel> m_shopData;
};

} // namespace shop
