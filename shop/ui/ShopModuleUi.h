#pragma once

#include "framework/modules/ModuleUi.h"
#include "shop/ShopModule.h"

namespace shop {

/// The shop module's UI: shows its start panel (the shop panel) with the module and its show arguments.
class ShopModuleUi : public framework::ModuleUiWithArgs<ShopModule, ShopModule::ShowArgs> {};

} // namespace shop
