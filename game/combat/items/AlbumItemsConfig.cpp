/*
 * Keeps an album's entries in the order of its file and answers look-ups by OpenIndex with linear
 * scans. The list is never sorted, so file order decides which of several equal entries is found
 * first and how results are arranged. Look-ups hand out pointers into the list rather than copies.
 */
#include "game/combat/items/AlbumItemsConfig.h"

#include "engine/assets/AssetReadContext.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"

#include <string>

namespace game {
namespace {

const auto kType = engine::TypeRegistration<AlbumItemsConfig>("AlbumItemsConfig")
                       .FullName("Quarn.Modules.Shop.Configs.AlbumItemsConfig")
                       .Base<ShopItemsConfigBase>();

} // namespace

std::vector<std::shared_ptr<framework::RewardConfig>> AlbumItemsConfig::Items() const {
    std::vector<std::shared_ptr<framework::RewardConfig>> items;
    items.reserve(m_items.size());
    for (const AlbumItemConfig& entry : m_items) {
        // An entry without a shop item adds a null here, which keeps positions equal to those in
        // m_items; callers must check for it.
        items.push_back(entry.ShopItemConfig());
    }
    return items;
}

// The result points into m_items, so replacing the list through SetAlbumItemConfigs ends its
// validity.
const AlbumItemConfig* AlbumItemsConfig::GetConfig(int index) const {
    for (const AlbumItemConfig& entry : m_items) {
        if (entry.OpenIndex == index) {
            return &entry;
        }
    }
    // The ordered picker walks indexes 0, 1, 2...: a gap is an authoring fault, not a reason to stop the
    // game.
    engine::Log::Error("AlbumItemsConfig: GetConfig: " + Name() + " has no entry with OpenIndex " +
                       std::to_string(index));
    return nullptr;
}

// With OpenIndex values 0, 2, 1, 2 and index 1, the result is the entries with 2, 1, 2, in that
// order. It is empty, with nothing logged, when no entry reaches the index.
std::vector<const AlbumItemConfig*> AlbumItemsConfig::GetAvailableConfigs(int index) const {
    std::vector<const AlbumItemConfig*> available;
    for (const AlbumItemConfig& entry : m_items) {
        if (entry.OpenIndex >= index) {
            available.push_back(&entry);
        }
    }
    return available;
}

void AlbumItemsConfig::Read(const nlohmann::json& fields, engine::AssetReadContext& context) {
    const auto items = fields.find("m_items");
    if (items == fields.end()) {
        return;
    }
    if (!items->is_array()) {
        context.FieldError("m_items", "must be an array of {m_shopItemConfig, OpenIndex}");
        return;
    }
    for (std::size_t i = 0; i < items->size(); ++i) {
        // Errors name the position in the file. When entry 1 is not an object and is skipped,
        // entry 2 becomes the second in m_items but still reports as m_items/2.
        const std::string field = "m_items/" + std::to_string(i);
        const nlohmann::json& entry = (*items)[i];
        if (!entry.is_object()) {
            context.FieldError(field, "must be an object with m_shopItemConfig and OpenIndex");
            continue;
        }
        auto shopItem = context.ResolveAsset<AbstractShopItemConfig>(
            entry.value("m_shopItemConfig", nlohmann::json()), field + "/m_shopItemConfig");
        // An entry without an OpenIndex gets 0 and so joins the group that opens first.
        int openIndex = 0;
        context.ReadValue(entry.value("OpenIndex", nlohmann::json(0)), field + "/OpenIndex", openIndex);
        m_items.emplace_back(std::move(shopItem), openIndex);
    }
}

} // namespace game
