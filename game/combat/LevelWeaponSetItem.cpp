/*
 * Decides which weapon set a fight slot offers. GetConfig takes the configured set, a set from the
 * user's owned slots or a draw by GetRandomItem, and answers null when the slot has nothing to
 * show. The paths share two records in the saved game data: the list of excluded ids and the id of
 * the last draw. A draw knows just what was recorded before it, so a slot holding an owned set has
 * to be asked first if its set is to stay out of the draw.
 */
#include "game/combat/LevelWeaponSetItem.h"

#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/scene/FieldRegistration.h"
#include "framework/gamedata/GameDataModel.h"
#include "framework/profile/User.h"
#include "framework/rewards/RewardsResourcesManager.h"
#include "game/combat/items/AlbumItemsConfig.h"
#include "game/combat/items/WeaponSetItem.h"
#include "game/loop/GameConfig.h"

#include <algorithm>

namespace game {
namespace {

// Initialising this constant does the registering, so no function has to call it. RandomItem is
// left out because it belongs to the running game and not to the level template.
const auto kFields = engine::FieldRegistration<LevelWeaponSetItem>("LevelWeaponSetItem")
                         .Field("IsSpecific", &LevelWeaponSetItem::IsSpecific)
                         .Field("WeaponSetShopItemConfig", &LevelWeaponSetItem::m_weaponSetShopItemConfig)
                         .Field("WeaponSlotIndex", &LevelWeaponSetItem::WeaponSlotIndex)
                         .Field("Order", &LevelWeaponSetItem::Order)
                         .Field("IsAd", &LevelWeaponSetItem::IsAd)
                         .Field("UseRandomAnimation", &LevelWeaponSetItem::UseRandomAnimation);

const char* BoolText(bool value) {
    return value ? "True" : "False";
}

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

/// The list only answers "is it excluded", so an id is kept once however often it is added.
void Exclude(std::vector<std::string>& ids, const std::string& id) {
    if (!Contains(ids, id)) {
        ids.push_back(id);
    }
}

} // namespace

// A set given in code wins over the reference. Otherwise the first call starts the load and
// returns null until it is done, so callers must accept null and ask again. m_load is mutable so
// that this const method can keep the handle.
std::shared_ptr<WeaponSetShopItemConfig> LevelWeaponSetItem::WeaponSetShopItemConfig() const {
    if (m_config || !m_weaponSetShopItemConfig.RuntimeKeyIsValid()) {
        return m_config;
    }
    if (!m_load.IsValid()) {
        engine::AssetReference reference = m_weaponSetShopItemConfig; // copies share one load
        // Inside the class the plain name means this method, so the type needs its namespace in
        // front.
        m_load = reference.LoadAssetAsync<game::WeaponSetShopItemConfig>();
    }
    return m_load.IsDone() ? m_load.Result() : nullptr;
}

std::shared_ptr<WeaponSetShopItemConfig> LevelWeaponSetItem::GetConfig(
    const framework::User& user, const framework::RewardsResourcesManager& rewardsResourcesManager,
    const AlbumItemsConfig* albumItemsConfig, const GameConfig& weaponSelect, bool useRandomItemSelection,
    framework::GameDataModel& gameDataModel, bool isUser) {
    // A specific set skips the ownership count and leaves the exclusion list and the saved data
    // untouched.
    if (IsSpecific) {
        return WeaponSetShopItemConfig();
    }
    const bool oneSlot = weaponSelect.WayChoosingWeapons() == GameConfig::EWayChoosingWeapons::Version_A;
    std::vector<std::shared_ptr<WeaponSetItem>> owned;
    for (const auto& item : user.GetItems<WeaponSetItem>()) {
        if (item->SlotIndex >= 0) {
            owned.push_back(item);
        }
    }
    // Version_A adds one slot for the draw. With one owned set in a slot, offered is 2 there, so
    // indexes 0 and 1 pass and 2 gives null; in the other variants offered is 1 and index 1
    // already gives null.
    const int offered = static_cast<int>(owned.size()) + (oneSlot ? 1 : 0);
    if (offered <= WeaponSlotIndex) {
        return nullptr;
    }
    // This is a reference into the game data, so what Exclude adds here is what Save writes.
    std::vector<std::string>& excluded = gameDataModel.Data().ExceptionInRandomItemId;
    if (oneSlot && WeaponSlotIndex == 1) {
        // The set configured for this slot is excluded before the draw, which keeps it from being
        // drawn when candidates are judged by the exclusion list.
        if (const auto configured = WeaponSetShopItemConfig()) {
            Exclude(excluded, configured->Id);
        }
        // isUser picks the filter: with the user, owned sets are refused; with null, excluded ids
        // are.
        auto drawn = GetRandomItem(isUser ? &user : nullptr, rewardsResourcesManager, albumItemsConfig,
                                   useRandomItemSelection, gameDataModel);
        // Saved after the draw so that both the grown list and the new LastRandomItem are stored.
        gameDataModel.Save();
        return drawn;
    }
    const auto held = std::find_if(owned.begin(), owned.end(),
                                   [this](const auto& item) { return item->SlotIndex == WeaponSlotIndex; });
    if (held == owned.end() || !(*held)->Id()) {
        // Slots need not be contiguous (a set may have left slot 0): an empty slot offers nothing.
        return nullptr;
    }
    auto config = rewardsResourcesManager.GetGiftConfig<game::WeaponSetShopItemConfig>(*(*held)->Id());
    if (!config) {
        engine::Log::Error("LevelWeaponSetItem: GetConfig: no weapon-set entry for the owned set " +
                           *(*held)->Id());
        return nullptr;
    }
    // Recording the owned set keeps a later draw without the user from offering it again.
    Exclude(excluded, config->Id);
    gameDataModel.Save();
    return config;
}

std::shared_ptr<WeaponSetShopItemConfig>
LevelWeaponSetItem::GetRandomItem(const framework::User* user,
                                  const framework::RewardsResourcesManager& rewardsResourcesManager,
                                  const AlbumItemsConfig* albumItemsConfig, bool useRandomItemSelection,
                                  framework::GameDataModel& gameDataModel) {
    framework::GameData& data = gameDataModel.Data();
    // The previous draw is excluded now and not when it was made, so a draw judged by the list
    // does not repeat it.
    if (data.LastRandomItem) {
        Exclude(data.ExceptionInRandomItemId, *data.LastRandomItem);
    }
    // Without a new selection the slot keeps its last draw, which is null if it has had none.
    if (!useRandomItemSelection) {
        return RandomItem;
    }
    std::vector<std::shared_ptr<game::WeaponSetShopItemConfig>> candidates;
    // A missing album, such as one still loading, becomes an empty list and ends in the
    // no-candidates branch below.
    for (const AlbumItemConfig& entry : albumItemsConfig != nullptr ? albumItemsConfig->AlbumItemConfigs()
                                                                    : std::vector<AlbumItemConfig>{}) {
        const auto& shopItem = entry.ShopItemConfig();
        const auto reward = shopItem != nullptr ? shopItem->GetRewardItem() : nullptr;
        if (reward == nullptr || !reward->Id()) {
            continue;
        }
        auto config = rewardsResourcesManager.GetGiftConfig<game::WeaponSetShopItemConfig>(*reward->Id());
        const bool refused = user != nullptr ? user->GetItem(config ? config->Id : "") != nullptr
                                             : config && Contains(data.ExceptionInRandomItemId, config->Id);
        if (config && !refused) {
            candidates.push_back(std::move(config));
        }
    }
    if (candidates.empty()) {
        engine::Log::Warning("LevelWeaponSetItem: GetRandomItem: every weapon set of the album is " +
                             std::string(user != nullptr ? "owned" : "excluded") + "; the slot offers none");
        RandomItem = nullptr;
        return nullptr;
    }
    // The index must stay below the size: with 3 candidates it may be 0, 1 or 2, so this relies on
    // Range leaving out its upper bound.
    RandomItem =
        candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
    data.LastRandomItem = RandomItem->Id;
    return RandomItem;
}

std::string LevelWeaponSetItem::ToString() const {
    return std::string("[LevelWeaponSetItem IsSpecific=") + BoolText(IsSpecific) +
           " Order=" + std::to_string(Order) + " IsAd=" + BoolText(IsAd) +
           " WeaponSlotIndex=" + std::to_string(WeaponSlotIndex) +
           " UseRandomAnimation=" + BoolText(UseRandomAnimation) + "]";
}

} // namespace game
