#pragma once

#include "engine/core/Event.h"
#include "framework/modules/ModuleWithArgs.h"

#include <functional>
#include <memory>

namespace framework {
class ModulesController;
class RewardConfig;
class User;
} // namespace framework

namespace game {
class AbstractShopItemConfig;
}

namespace shop {

class IShopStartStep;

/// What the shop is shown with: the tab it opens on and what runs when the player closes it.
class ShopModuleShowArgs : public framework::BaseModule::AbstractArgs {
public:
    /// Runs the caller's actions first, then the module's own (which hides the module).
    engine::Event<> OnShopWindowClosed;
    int StartTab = 0;
};

/// The shop module "ShopModule": every change the shop makes to the profile, each saved at once.
class ShopModule : public framework::ModuleWithArgs<ShopModuleShowArgs> {
public:
    using ShowArgs = ShopModuleShowArgs;

    /// Wears the entry's item in place of the worn one of its kind.
    void EquipItem(const framework::RewardConfig& config);
    void UnequipItem(const game::AbstractShopItemConfig& config);
    /// Pays the price and adds the item (a skin is worn at once). The caller asks CanBuyItem first.
    void BuyItem(const game::AbstractShopItemConfig& config);
    /// BuyItem for an album entry bought with coins.
    void BuyRandomItem(const game::AbstractShopItemConfig& config);
    /// Adds the item without payment.
    void FreeRandomItem(const game::AbstractShopItemConfig& config);
    /// Adds the item after a rewarded video or as a gift.
    void GetRewardItem(const game::AbstractShopItemConfig& config);
    /// The balance covers the price.
    bool CanBuyItem(const game::AbstractShopItemConfig& config) const;

protected:
    void InjectMembers(engine::DiContainer& container) override;
    /// Runs the shop's start-up step (the default items) once.
    void OnInit() override;
    /// A show without arguments opens on the first tab with no close action of the caller's.
    std::shared_ptr<ShopModuleShowArgs> CreateDefaultModuleArgs() override;
    void OnShow() override;
    void OnHide() override;

private:
    /// The profile, or null after logging which operation needed it.
    framework::User* RequireUser(const char* operation) const;
    void Add(const game::AbstractShopItemConfig& config, const char* operation);

    std::shared_ptr<framework::User> m_user;
    std::shared_ptr<framework::ModulesController> m_modulesController;
    std::shared_ptr<IShopStartStep> m_startStep;
    std::shared_ptr<ShopModuleShowArgs> m_chainedArgs;
    engine::EventHandlerId m_closeHandler = 0;
};

} // namespace shop
