/*
 * Grants the default shop items a user does not own yet and keeps the shop's order lists in step
 * with what is owned. Initialize reloads the user and the game data, adds each missing default
 * item, equips it or gives it a weapon slot, and then appends owned ids that the order lists lack.
 * Both models are saved at the end. Inject must have run before, with a user and a game data
 * model; the game configuration and the rewards resources may be null.
 */
#include "shop/CustomDefaultItemsInstaller.h"

#include "shop/DataReload.h"

#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "framework/gamedata/GameDataModel.h"
#include "framework/profile/User.h"
#include "framework/rewards/RewardsResourcesManager.h"
#include "game/combat/items/PersonSkinItem.h"
#include "game/combat/items/PersonSkinShopItemConfig.h"
#include "game/combat/items/WeaponSetItem.h"
#include "game/combat/items/WeaponSetShopItemConfig.h"
#include "game/loop/GameConfig.h"

#include <algorithm>
#include <set>
#include <typeinfo>

namespace shop {
namespace {

const auto kType = engine::TypeRegistration<CustomDefaultItemsInstaller>("CustomDefaultItemsInstaller")
                       .FullName("Quarn.Modules.Shop.CustomDefaultItemsInstaller")
                       .Interface<IShopStartStep>();

/// Appends the id of every owned entry of kind T that the order list lacks, in resource order.
template <typename T>
void BackfillOrder(const framework::User& user, const framework::RewardsResourcesManager& resources,
                   std::vector<std::string>& order) {
    for (const auto& config : resources.GetGiftConfigs<T>()) {
        // The order already there is kept and missing ids go to the end: with a, b and c owned and
        // the list holding a and c, the result is a, c, b. A second run adds nothing.
        if (user.GetItem(config->Id) != nullptr &&
            std::find(order.begin(), order.end(), config->Id) == order.end()) {
            order.push_back(config->Id);
        }
    }
}

/// The slots of the two-slot weapon choice, used (with a warning) while no game configuration is bound.
constexpr int kSlotsWithoutConfig = 2;

} // namespace

void CustomDefaultItemsInstaller::Inject(
    std::shared_ptr<framework::User> user, std::shared_ptr<game::GameConfig> gameConfig,
    std::shared_ptr<framework::GameDataModel> gameDataModel,
    std::shared_ptr<framework::RewardsResourcesManager> rewardsResourcesManager) {
    m_user = std::move(user);
    m_gameConfig = std::move(gameConfig);
    m_gameDataModel = std::move(gameDataModel);
    m_rewardsResourcesManager = std::move(rewardsResourcesManager);
}

// Collects the slots held by the user's weapon sets and returns the first index that is not among
// them, or -1 when all are held. With three slots and 0 and 2 taken it returns 1; with two slots
// and both taken it returns -1. A set holding -1 blocks no slot, since the search starts at 0.
int CustomDefaultItemsInstaller::LowestFreeSlot() const {
    std::set<int> taken;
    for (const auto& set : m_user->GetItems<game::WeaponSetItem>()) {
        taken.insert(set->SlotIndex);
    }
    const int slots = m_gameConfig != nullptr ? m_gameConfig->WeaponSetSlotsCount() : kSlotsWithoutConfig;
    for (int slot = 0; slot < slots; ++slot) {
        if (!taken.contains(slot)) {
            return slot;
        }
    }
    return -1;
}

void CustomDefaultItemsInstaller::Initialize() {
    ReloadKeepingJustCreate(*m_user);
    ReloadKeepingJustCreate(*m_gameDataModel);
    // Taken after the reload, so the order lists changed below are those of the reloaded data.
    framework::GameData& data = m_gameDataModel->Data();
    if (m_gameConfig == nullptr) {
        engine::Log::Warning(
            "CustomDefaultItemsInstaller: Initialize: no game configuration is bound; default "
            "weapon sets fill " +
            std::to_string(kSlotsWithoutConfig) + " slots");
    }
    if (m_rewardsResourcesManager == nullptr) {
        engine::Log::Warning("CustomDefaultItemsInstaller: Initialize: no rewards resources are bound; no "
                             "default items are granted");
    }
    // An empty list stands in for missing resources, so the loop is skipped while the reload and
    // both saves still take place.
    const auto configs = m_rewardsResourcesManager != nullptr
                             ? m_rewardsResourcesManager->GetGiftConfigs<game::AbstractShopItemConfig>()
                             : std::vector<std::shared_ptr<game::AbstractShopItemConfig>>{};
    for (const auto& config : configs) {
        // Items already owned are left alone, which makes a repeated start grant nothing twice.
        if (!config->IsDefault || m_user->GetItem(config->Id) != nullptr) {
            continue;
        }
        const std::shared_ptr<framework::IItem> item = config->GetRewardItem();
        m_user->AddItem(item, false, false);
        if (item->IsEquipable()) {
            // The lookup uses the item's runtime type, so a default is equipped only while nothing
            // of its own kind is; a choice the user has made stays.
            if (m_user->GetEquippedItem(typeid(*item)) == nullptr) {
                m_user->EquipItem(config->GetRewardItem(), true);
            }
            // Only person skins have an order list among the equipable items; other kinds are
            // granted without an entry.
            if (dynamic_cast<const game::PersonSkinItem*>(item.get()) != nullptr) {
                data.ShopItemsOrderPersonSkins.push_back(config->Id);
            }
        } else if (auto* set = dynamic_cast<game::WeaponSetItem*>(item.get())) {
            // The lowest free slot, not the count of slotted sets: with a gap (slot 0 freed) the count
            // would name a slot that is already held.
            set->SlotIndex = LowestFreeSlot();
            data.ShopItemsOrderWeaponSets.push_back(config->Id);
        }
    }
    // Covers owned items that the loop above passed over, such as those that are not defaults or
    // were owned before. It runs after the loop, so ids just appended are found and not added
    // again.
    if (m_rewardsResourcesManager != nullptr) {
        BackfillOrder<game::PersonSkinShopItemConfig>(*m_user, *m_rewardsResourcesManager,
                                                      data.ShopItemsOrderPersonSkins);
        BackfillOrder<game::WeaponSetShopItemConfig>(*m_user, *m_rewardsResourcesManager,
                                                     data.ShopItemsOrderWeaponSets);
    }
    // Saved once after all grants and order changes, not once per item.
    m_gameDataModel->Save();
    m_user->Save();
}

} // namespace shop
