/*
 * Searches several reward resource assets as if they were one, asking each in list order and
 * skipping null ones. Paths and assets sit in two parallel lists matched by index, so adding and
 * removing must change both together. Model addresses and loads bypass the assets and go through
 * the static helpers of RewardsResources, using this object's own provider; Initialize must
 * therefore be called here before models can load.
 */
#include "framework/rewards/RewardsResourcesManager.h"

#include "engine/assets/AssetReadContext.h"
#include "engine/core/TypeRegistry.h"

#include <algorithm>

namespace framework {
namespace {

const auto regManager =
    engine::TypeRegistration<RewardsResourcesManager>("RewardsResourcesManager")
        .FullName("Modules.Core.Modules.Scripts.Rewards.Resources.RewardsResourcesManager")
        .Base<engine::ConfigAsset>();

} // namespace

const std::vector<RewardsResourcesGroup>& RewardsResourcesManager::NoGroups() {
    // One shared empty vector with static lifetime, so GetGiftConfigs can loop over a reference
    // for a null asset without a dangling temporary.
    static const std::vector<RewardsResourcesGroup> none;
    return none;
}

void RewardsResourcesManager::AddRewardsResources(const std::string& path,
                                                  std::shared_ptr<RewardsResources> giftsResources) {
    if (std::find(m_rewardsResourcesPathes.begin(), m_rewardsResourcesPathes.end(), path) !=
        m_rewardsResourcesPathes.end()) {
        // For a path already listed, the asset passed in is dropped and the earlier one stays,
        // even if the two differ.
        return;
    }
    m_rewardsResourcesPathes.push_back(path);
    m_rewardsResourcesConfigs.push_back(std::move(giftsResources));
}

bool RewardsResourcesManager::RemoveRewardsResources(std::string_view path) {
    const auto found = std::find(m_rewardsResourcesPathes.begin(), m_rewardsResourcesPathes.end(), path);
    if (found == m_rewardsResourcesPathes.end()) {
        return false;
    }
    // Taken before the erase, which invalidates the iterator. Removing the path at index 1 must
    // also remove the asset at index 1, or later pairs would shift apart.
    const auto index = found - m_rewardsResourcesPathes.begin();
    m_rewardsResourcesPathes.erase(found);
    // The asset list can be shorter than the path list, because Read keeps both as they are after
    // reporting a mismatch.
    if (index < static_cast<std::ptrdiff_t>(m_rewardsResourcesConfigs.size())) {
        m_rewardsResourcesConfigs.erase(m_rewardsResourcesConfigs.begin() + index);
    }
    return true;
}

std::shared_ptr<RewardConfig> RewardsResourcesManager::GetGiftConfig(std::string_view itemId) const {
    for (const auto& resources : m_rewardsResourcesConfigs) {
        if (resources != nullptr) {
            if (auto config = resources->GetRewardConfig(itemId)) {
                return config;
            }
        }
    }
    return nullptr;
}

engine::AssetObject RewardsResourcesManager::GetItemIconSprite(std::string_view itemId) const {
    for (const auto& resources : m_rewardsResourcesConfigs) {
        if (resources != nullptr) {
            // Validity decides, not the id: an asset that has the id but no valid icon is passed
            // over and the next one is tried.
            if (engine::AssetObject icon = resources->GetItemIconSprite(itemId); icon.IsValid()) {
                return icon;
            }
        }
    }
    return {};
}

engine::AssetObject RewardsResourcesManager::GetItemSmallIconSprite(std::string_view itemId) const {
    for (const auto& resources : m_rewardsResourcesConfigs) {
        if (resources != nullptr) {
            // Each asset falls back to its own main icon first, so an earlier asset's main icon
            // wins over a later asset's small one.
            if (engine::AssetObject icon = resources->GetItemSmallIconSprite(itemId); icon.IsValid()) {
                return icon;
            }
        }
    }
    return {};
}

// No listed asset is consulted, so an address is returned even for an id that none of them holds.
std::optional<std::string> RewardsResourcesManager::GetItemModelTemplatePath(std::string_view itemId) const {
    return RewardsResources::ModelAddress(itemId, "");
}

std::optional<std::string>
RewardsResourcesManager::GetItemModelForUITemplatePath(std::string_view itemId) const {
    return RewardsResources::ModelForUIAddress(itemId, "");
}

engine::AssetOperationHandle RewardsResourcesManager::GetItemModelTemplate(std::string_view itemId) const {
    return RewardsResources::LoadModel(m_assetsProvider.get(), GetItemModelTemplatePath(itemId),
                                       "RewardsResourcesManager::GetItemModelTemplate");
}

engine::AssetOperationHandle
RewardsResourcesManager::GetItemModelForUITemplate(std::string_view itemId) const {
    return RewardsResources::LoadModel(m_assetsProvider.get(), GetItemModelForUITemplatePath(itemId),
                                       "RewardsResourcesManager::GetItemModelForUITemplate");
}

void RewardsResourcesManager::Read(const nlohmann::json& fields, engine::AssetReadContext& context) {
    context.ReadField(fields, "m_rewardsResourcesPathes", m_rewardsResourcesPathes);
    context.ReadField(fields, "m_rewardsResourcesConfigs", m_rewardsResourcesConfigs);
    // The mismatch is reported but neither list is trimmed or cleared.
    if (m_rewardsResourcesPathes.size() != m_rewardsResourcesConfigs.size()) {
        context.FieldError("m_rewardsResourcesConfigs", "must hold one resource asset per path");
    }
}

} // namespace framework
