/*
 * Registers the plain shop tab and its base class with the type registry during static
 * initialisation, and reads the tab's rewards from a config asset's fields.
 */
#include "game/combat/items/ShopItemsConfig.h"

#include "engine/assets/AssetReadContext.h"
#include "engine/core/TypeRegistry.h"

namespace game {
namespace {

const auto kBaseType = engine::TypeRegistration<ShopItemsConfigBase>("ShopItemsConfigBase")
                           .FullName("Quarn.Modules.Shop.Configs.ShopItemsConfigBase")
                           .Base<engine::ConfigAsset>();
const auto kType = engine::TypeRegistration<ShopItemsConfig>("ShopItemsConfig")
                       .FullName("Quarn.Modules.Shop.Configs.ShopItemsConfig")
                       .Base<ShopItemsConfigBase>();

} // namespace

// Only the reward list comes from the asset; whether the tab is an album is fixed by the
// constructor.
void ShopItemsConfig::Read(const nlohmann::json& fields, engine::AssetReadContext& context) {
    context.ReadField(fields, "m_items", m_items);
}

} // namespace game
