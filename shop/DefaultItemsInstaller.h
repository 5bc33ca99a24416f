#pragma once

#include "engine/di/Dependencies.h"
#include "shop/IShopStartStep.h"

#include <memory>

namespace framework {
class User;
}

namespace shop {

class ShopConfig;

/// The framework's default items: the default entries of the shop's tabs are granted, and the first one
/// of each item kind enters the equipped list (equipable or not).
class DefaultItemsInstaller : public IShopStartStep {
public:
    using InjectDeps = engine::Deps<engine::Dep<framework::User>, engine::Dep<ShopConfig>>;

    void Inject(std::shared_ptr<framework::User> user, std::shared_ptr<ShopConfig> shopConfig);
    void Initialize() override;

private:
    std::shared_ptr<framework::User> m_user;
    std::shared_ptr<ShopConfig> m_shopConfig;
};

} // namespace shop
