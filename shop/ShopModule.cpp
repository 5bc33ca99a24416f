/*
 * Applies the shop's purchases, gifts and equip changes to the player's profile and ties the
 * shop's close event to hiding the module. OnInit runs the start step, OnShow adds a hiding
 * handler to the arguments' event, and OnHide takes it off again. The profile operations go
 * through RequireUser, so without a profile they log an error and change nothing.
 */
#include "shop/ShopModule.h"

#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"
#include "framework/modules/ModulesController.h"
#include "framework/profile/User.h"
#include "framework/rewards/RewardConfig.h"
#include "game/combat/items/AbstractShopItemConfig.h"
#include "shop/IShopStartStep.h"

namespace shop {
namespace {

const auto kType = engine::TypeRegistration<ShopModule>("ShopModule")
                       .FullName("Quarn.Modules.Shop.ShopModule")
                       .Base<framework::Module>();

} // namespace

void ShopModule::InjectMembers(engine::DiContainer& container) {
    ModuleWithArgs::InjectMembers(container);
    m_user = container.TryResolve<framework::User>();
    m_modulesController = container.TryResolve<framework::ModulesController>();
    m_startStep = container.TryResolve<IShopStartStep>();
}

void ShopModule::OnInit() {
    ModuleWithArgs::OnInit();
    // The step is optional: with none bound, the module still initialises but grants no default
    // items.
    if (m_startStep != nullptr) {
        m_startStep->Initialize();
    }
}

std::shared_ptr<ShopModuleShowArgs> ShopModule::CreateDefaultModuleArgs() {
    return std::make_shared<ShopModuleShowArgs>();
}

void ShopModule::OnShow() {
    ModuleWithArgs::OnShow();
    // Kept so that OnHide removes the handler from the same object it was added to, whatever
    // Args() returns by then.
    m_chainedArgs = Args();
    if (m_chainedArgs != nullptr) {
        m_closeHandler = m_chainedArgs->OnShopWindowClosed.Add([this] {
            if (m_modulesController != nullptr) {
                m_modulesController->HideModule("ShopModule");
            }
        });
    }
}

void ShopModule::OnHide() {
    if (m_chainedArgs != nullptr) {
        // Without this removal, arguments used for a second show would carry two hiding handlers.
        m_chainedArgs->OnShopWindowClosed.Remove(m_closeHandler);
    }
    m_chainedArgs = nullptr;
    ModuleWithArgs::OnHide();
}

// The returned pointer does not own the profile; m_user keeps it alive. The operation name serves
// only the log message.
framework::User* ShopModule::RequireUser(const char* operation) const {
    if (m_user == nullptr) {
        engine::Log::Error(std::string("ShopModule: ") + operation + ": the profile is not injected");
    }
    return m_user.get();
}

void ShopModule::EquipItem(const framework::RewardConfig& config) {
    if (framework::User* user = RequireUser("EquipItem")) {
        user->EquipItem(config.GetRewardItem(), true);
        user->Save();
    }
}

void ShopModule::UnequipItem(const game::AbstractShopItemConfig& config) {
    if (framework::User* user = RequireUser("UnequipItem")) {
        user->UnequipItem(config.GetRewardItem());
        user->Save();
    }
}

void ShopModule::Add(const game::AbstractShopItemConfig& config, const char* operation) {
    if (framework::User* user = RequireUser(operation)) {
        user->AddItem(config.GetRewardItem(), true, true);
        user->Save();
    }
}

void ShopModule::BuyItem(const game::AbstractShopItemConfig& config) {
    if (framework::User* user = RequireUser("BuyItem")) {
        // The balance is not checked here: 100 coins and a price of 150 would pass -50 to
        // SetCoinsCount, hence the need to ask CanBuyItem first. The Save inside Add follows both
        // changes, so it covers the payment and the item together.
        user->SetCoinsCount(user->CoinsCount() - config.Price);
        Add(config, "BuyItem");
    }
}

void ShopModule::BuyRandomItem(const game::AbstractShopItemConfig& config) {
    BuyItem(config);
}

void ShopModule::FreeRandomItem(const game::AbstractShopItemConfig& config) {
    Add(config, "FreeRandomItem");
}

void ShopModule::GetRewardItem(const game::AbstractShopItemConfig& config) {
    Add(config, "GetRewardItem");
}

// A balance equal to the price is enough. Without a profile the answer is false, after the error
// is logged.
bool ShopModule::CanBuyItem(const game::AbstractShopItemConfig& config) const {
    const framework::User* user = RequireUser("CanBuyItem");
    return user != nullptr && user->CoinsCount() >= config.Price;
}

} // namespace shop
