/*
 * Adds a debug button that opens the shop through the modules controller.
 */
#include "shop/debug/ShopDebugShow.h"

#include "engine/core/TypeRegistry.h"
#include "framework/modules/ModulesController.h"
#include "shop/ShopModule.h"

namespace shop {
namespace {

const auto kType = engine::TypeRegistration<ShopDebugShow>("ShopDebugShow")
                       .FullName("Quarn.Modules.Shop.Debug.ShopDebugShow")
                       .Base<framework::ModuleDebugShow>()
                       .Interface<engine::IInjectable>();

} // namespace

ShopDebugShow::ShopDebugShow() {
    AddButton(DebugCategory, "ShopShow", [this] { ShopShow(); });
}

void ShopDebugShow::ShopShow() {
    if (ModulesController() != nullptr) {
        // Default arguments mean tab 0 and no close action from the caller; without a controller
        // the button does nothing.
        ModulesController()->TryShowModule("ShopModule", std::make_shared<ShopModule::ShowArgs>());
    }
}

} // namespace shop
