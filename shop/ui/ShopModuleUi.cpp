/*
 * Registers the shop's UI type during static initialisation, naming framework::DependedUiBase as
 * its base in the registry.
 */
#include "shop/ui/ShopModuleUi.h"

#include "engine/core/TypeRegistry.h"

namespace shop {
namespace {

const auto kType = engine::TypeRegistration<ShopModuleUi>("ShopModuleUi")
                       .FullName("Quarn.Modules.Shop.Ui.ShopModuleUi")
                       .Base<framework::DependedUiBase>();

} // namespace
} // namespace shop
