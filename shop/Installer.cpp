/*
 * Registers the shop's types by name and sets up the module's bindings in one of two variants.
 * Both variants run the base installer, bind the shop's data model and set up the debug entry.
 * They differ only in the class bound to IShopStartStep, which ShopModule resolves and runs in
 * OnInit, so the installer in use decides which default items are granted.
 */
#include "shop/Installer.h"

#include "engine/core/TypeRegistry.h"
#include "framework/gamedata/GameDataModel.h"
#include "framework/profile/User.h"
#include "framework/rewards/RewardsResourcesManager.h"
#include "game/loop/GameConfig.h"
#include "shop/CustomDefaultItemsInstaller.h"
#include "shop/DefaultItemsInstaller.h"
#include "shop/Validator.h"
#include "shop/configs/ShopConfig.h"
#include "shop/debug/ShopDebugShow.h"
#include "shop/model/ShopDataModel.h"

namespace shop {
namespace {

// These constants sit at namespace scope, so the registrations run during static initialisation
// without a call from elsewhere.
const auto kInstaller = engine::TypeRegistration<Installer>("Installer")
                            .FullName("Quarn.Modules.Shop.Installer")
                            .Base<framework::ScriptableModuleInstaller>();
const auto kCustomInstaller = engine::TypeRegistration<CustomShopInstaller>("CustomShopInstaller")
                                  .FullName("Quarn.Modules.Shop.CustomShopInstaller")
                                  .Base<framework::ScriptableModuleInstaller>();
const auto kStartStep = engine::TypeRegistration<IShopStartStep>("IShopStartStep").AsInterface();
const auto kValidator = engine::TypeRegistration<Validator>("ShopValidator")
                            .FullName("Quarn.Modules.Shop.Validator")
                            .Base<framework::ModuleShowValidator>();

} // namespace

void Installer::InstallBindings(engine::DiContainer& container) {
    ScriptableModuleInstaller::InstallBindings(container);
    BindData<model::DataModel>();
    InitDebug<ShopDebugShow>();
    container.Bind<IShopStartStep, DefaultItemsInstaller>().To<DefaultItemsInstaller>().AsSingle();
}

void CustomShopInstaller::InstallBindings(engine::DiContainer& container) {
    ScriptableModuleInstaller::InstallBindings(container);
    BindData<model::DataModel>();
    InitDebug<ShopDebugShow>();
    // Uses the same interface as the binding in Installer, which lets ShopModule run this step
    // without knowing its class.
    container.Bind<IShopStartStep, CustomDefaultItemsInstaller>()
        .To<CustomDefaultItemsInstaller>()
        .AsSingle();
}

} // namespace shop
