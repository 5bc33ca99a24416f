/*
 * Filters an album down to the entries that may be offered, keeps those with the lowest OpenIndex
 * and draws one of them at random. IsCandidate is the virtual part of the filter, so a subclass
 * can tighten it without touching the draw. Nothing is stored between calls, so two calls may give
 * different entries.
 */
#include "shop/configs/OrderedRandomNextAlbumItemConfig.h"

#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "framework/profile/User.h"

#include <algorithm>
#include <vector>

namespace shop {
namespace {

const auto kType =
    engine::TypeRegistration<OrderedRandomNextAlbumItemConfig>("OrderedRandomNextAlbumItemConfig")
        .FullName("Quarn.Modules.Shop.Configs.OrderedRandomNextAlbumItemConfig")
        .Base<NextAlbumItemConfig>()
        .Interface<engine::IInjectable>();

} // namespace

void OrderedRandomNextAlbumItemConfig::InjectDependencies(engine::DiContainer& container) {
    m_user = container.TryResolve<framework::User>();
}

bool OrderedRandomNextAlbumItemConfig::IsCandidate(const game::AbstractShopItemConfig& shopItem) const {
    // With no profile, nothing counts as owned and only free items are refused.
    return shopItem.PriceType != game::ShopPriceType::Free &&
           (m_user == nullptr || !m_user->GetItem(shopItem.Id));
}

const game::AlbumItemConfig*
OrderedRandomNextAlbumItemConfig::GetNextAlbumItem(const game::AlbumItemsConfig& album) {
    std::vector<const game::AlbumItemConfig*> candidates;
    for (const game::AlbumItemConfig& entry : album.AlbumItemConfigs()) {
        if (entry.ShopItemConfig() == nullptr) {
            // An entry without its shop item is an authoring fault: it is left out, not offered.
            engine::Log::Error("OrderedRandomNextAlbumItemConfig: GetNextAlbumItem: an entry of " +
                               album.Name() + " with OpenIndex " + std::to_string(entry.OpenIndex) +
                               " has no shop item");
            continue;
        }
        if (IsCandidate(*entry.ShopItemConfig())) {
            // Points at the album's own entry, not a copy, so the result is usable only while the
            // album keeps its entries.
            candidates.push_back(&entry);
        }
    }
    if (candidates.empty()) {
        return nullptr;
    }
    // The empty case has returned above, so min_element has a result to dereference. For OpenIndex
    // values 5, 2 and 2 the lowest is 2, and the erase below leaves two entries.
    const int lowest =
        (*std::min_element(candidates.begin(), candidates.end(), [](const auto* a, const auto* b) {
            return a->OpenIndex < b->OpenIndex;
        }))->OpenIndex;
    std::erase_if(candidates, [lowest](const auto* entry) { return entry->OpenIndex != lowest; });
    if (candidates.size() == 1) {
        return candidates.front();
    }
    // The size is passed as the upper bound, which relies on Range leaving that bound out: two
    // entries need index 0 or 1.
    return candidates[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

} // namespace shop
