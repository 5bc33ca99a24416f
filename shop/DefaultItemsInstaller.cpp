/*
 * Walks the shop's tabs in order and adds each default entry the profile lacks, equipping it when
 * no item of its type is equipped yet. Initialize reloads the profile before the walk and saves it
 * once at the end, so Inject has to come first.
 */
#include "shop/DefaultItemsInstaller.h"

#include "shop/DataReload.h"

#include "engine/core/TypeRegistry.h"
#include "framework/profile/User.h"
#include "game/combat/items/AbstractShopItemConfig.h"
#include "shop/configs/ShopConfig.h"

#include <typeinfo>

namespace shop {
namespace {

const auto kType = engine::TypeRegistration<DefaultItemsInstaller>("DefaultItemsInstaller")
                       .FullName("Quarn.Modules.Shop.DefaultItemsInstaller")
                       .Interface<IShopStartStep>();

} // namespace

void DefaultItemsInstaller::Inject(std::shared_ptr<framework::User> user,
                                   std::shared_ptr<ShopConfig> shopConfig) {
    m_user = std::move(user);
    m_shopConfig = std::move(shopConfig);
}

void DefaultItemsInstaller::Initialize() {
    ReloadKeepingJustCreate(*m_user);
    for (int index = 0; index < m_shopConfig->TabsCount(); ++index) {
        const auto tab = m_shopConfig->GetTabConfig(index);
        // A null tab gives an empty list, so its index is passed over.
        for (const auto& reward :
             tab != nullptr ? tab->Items() : std::vector<std::shared_ptr<framework::RewardConfig>>{}) {
            const auto config = std::dynamic_pointer_cast<game::AbstractShopItemConfig>(reward);
            if (config == nullptr || !config->IsDefault || m_user->GetItem(config->Id) != nullptr) {
                continue;
            }
            const std::shared_ptr<framework::IItem> item = config->GetRewardItem();
            m_user->AddItem(item, false, false);
            // The lookup uses the item's runtime type: with two default entries of one type and
            // none equipped, the first is equipped and the second is only added.
            if (m_user->GetEquippedItem(typeid(*item)) == nullptr) {
                m_user->EquipItem(config->GetRewardItem(), true);
            }
        }
    }
    m_user->Save();
}

} // namespace shop
