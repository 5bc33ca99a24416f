/*
 * Loads the shop's settings, tabs and album picker from an asset, and hands out tabs by index.
 * Injection is passed on to the picker, which is how it gets its services.
 */
#include "shop/configs/ShopConfig.h"

#include "engine/assets/AssetReadContext.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"

namespace shop {
namespace {

const auto kType = engine::TypeRegistration<ShopConfig>("ShopConfig")
                       .FullName("Quarn.Modules.Shop.Configs.ShopConfig")
                       .Base<engine::ConfigAsset>()
                       .Interface<engine::IInjectable>();

} // namespace

std::shared_ptr<game::ShopItemsConfigBase> ShopConfig::GetTabConfig(int index) const {
    // The range is tested before the cast, since -1 would turn into a huge unsigned index.
    return index >= 0 && index < TabsCount() ? m_tabs[static_cast<std::size_t>(index)] : nullptr;
}

void ShopConfig::InjectDependencies(engine::DiContainer& container) {
    // A picker that is missing or not injectable makes the cast give null and is skipped.
    if (auto injectable = std::dynamic_pointer_cast<engine::IInjectable>(m_nextAlbumItemConfig)) {
        injectable->InjectDependencies(container);
    }
}

void ShopConfig::Read(const nlohmann::json& fields, engine::AssetReadContext& context) {
    context.ReadField(fields, "m_randomSpeed", m_randomSpeed);
    context.ReadField(fields, "m_randomLoop", m_randomLoop);
    context.ReadField(fields, "m_nextAlbumItemConfig", m_nextAlbumItemConfig);
    context.ReadField(fields, "m_tabs", m_tabs);
}

} // namespace shop
