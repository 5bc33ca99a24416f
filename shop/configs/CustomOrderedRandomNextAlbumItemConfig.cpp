/*
 * Narrows the ordered random picker by overriding only its candidate test; the choice by OpenIndex
 * and the random draw stay in the base class. An entry must first pass the base test, then be
 * absent from both saved order lists and from the fortune wheel's current skin and weapon.
 */
#include "shop/configs/CustomOrderedRandomNextAlbumItemConfig.h"

#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "framework/gamedata/GameDataModel.h"

#include <algorithm>

namespace shop {
namespace {

const auto kType =
    engine::TypeRegistration<CustomOrderedRandomNextAlbumItemConfig>("CustomOrderedRandomNextAlbumItemConfig")
        .FullName("Quarn.Modules.Shop.Configs.CustomOrderedRandomNextAlbumItemConfig")
        .Base<OrderedRandomNextAlbumItemConfig>();

bool Listed(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

} // namespace

void CustomOrderedRandomNextAlbumItemConfig::InjectDependencies(engine::DiContainer& container) {
    OrderedRandomNextAlbumItemConfig::InjectDependencies(container);
    m_gameDataModel = container.TryResolve<framework::GameDataModel>();
}

bool CustomOrderedRandomNextAlbumItemConfig::IsCandidate(const game::AbstractShopItemConfig& shopItem) const {
    if (!OrderedRandomNextAlbumItemConfig::IsCandidate(shopItem)) {
        return false;
    }
    // Without the game data the extra exclusions cannot be checked, so the base test alone
    // decides.
    if (m_gameDataModel == nullptr) {
        return true;
    }
    const framework::GameData& data = m_gameDataModel->Data();
    // A listed id is refused even if the profile does not hold the item now.
    return !Listed(data.ShopItemsOrderPersonSkins, shopItem.Id) &&
           !Listed(data.ShopItemsOrderWeaponSets, shopItem.Id) &&
           data.CurrentSkinOnFortuneWheel != shopItem.Id && data.CurrentWeaponOnFortuneWheel != shopItem.Id;
}

} // namespace shop
