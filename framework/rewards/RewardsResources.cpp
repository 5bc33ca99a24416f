/*
 * Holds grouped reward entries read from JSON and answers lookups by id with a linear scan in
 * which the first match wins. Configs and icons come from the stored entries, while model
 * addresses are built from the id text alone, so an id with no entry still gets an address.
 * Loading a model also needs the provider handed over through Initialize; the other lookups work
 * without it. The static address and load helpers carry no state, which lets the manager class
 * share them.
 */
#include "framework/rewards/RewardsResources.h"

#include "engine/assets/AssetReadContext.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "framework/assets/AssetsProvider.h"

#include <algorithm>
#include <cctype>

namespace framework {
namespace {

const auto regRewardsResources =
    engine::TypeRegistration<RewardsResources>("RewardsResources")
        .FullName("Modules.Core.Modules.Scripts.Rewards.Resources.RewardsResources")
        .Base<engine::ConfigAsset>();

} // namespace

bool RewardsResources::IsBlank(std::string_view text) {
    // The character is taken as unsigned because isspace is undefined for negative values. Empty
    // text counts as blank, since all_of is true for an empty range.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// Unlike FindEntry, this has no blank check, so a blank name can match a config whose id is the
// same blank text. Returns null when nothing matches.
std::shared_ptr<RewardConfig> RewardsResources::GetRewardConfig(std::string_view rewardName) const {
    for (const RewardsResourcesGroup& group : m_rewardsResourcesGroups) {
        for (const RewardResourcesData& data : group.m_rewardResourcesDatas) {
            if (data.m_rewardConfig != nullptr && data.m_rewardConfig->Id == rewardName) {
                return data.m_rewardConfig;
            }
        }
    }
    return nullptr;
}

const RewardResourcesData* RewardsResources::FindEntry(std::string_view itemId) const {
    if (IsBlank(itemId)) {
        return nullptr;
    }
    for (const RewardsResourcesGroup& group : m_rewardsResourcesGroups) {
        for (const RewardResourcesData& data : group.m_rewardResourcesDatas) {
            if (data.m_rewardConfig != nullptr && data.m_rewardConfig->Id == itemId) {
                // Points into the stored vectors, so it must not be kept across a change to the
                // groups.
                return &data;
            }
        }
    }
    return nullptr;
}

engine::AssetObject RewardsResources::GetItemIconSprite(std::string_view itemId) const {
    const RewardResourcesData* entry = FindEntry(itemId);
    // Just the first entry with the id is consulted: if its icon is invalid, the result is invalid
    // even when a later duplicate has one.
    return entry != nullptr ? entry->m_rewardIconSprite : engine::AssetObject{};
}

engine::AssetObject RewardsResources::GetItemSmallIconSprite(std::string_view itemId) const {
    const RewardResourcesData* entry = FindEntry(itemId);
    if (entry == nullptr) {
        return {};
    }
    // An entry without a small icon answers with its main icon, which may itself be invalid.
    return entry->m_rewardSmallIconSprite.IsValid() ? entry->m_rewardSmallIconSprite
                                                    : entry->m_rewardIconSprite;
}

std::optional<std::string> RewardsResources::ModelAddress(std::string_view itemId, std::string_view suffix) {
    if (IsBlank(itemId)) {
        return std::nullopt;
    }
    return "Models/" + std::string(itemId) + std::string(suffix);
}

std::optional<std::string> RewardsResources::ModelForUIAddress(std::string_view itemId,
                                                               std::string_view suffix) {
    if (IsBlank(itemId)) {
        return std::nullopt;
    }
    // The prefix test is case-sensitive: "coin" and "coins_100" both give "Gifts/ui_Coins", while
    // "Coin" gives "Gifts/ui_Coin".
    const std::string name = itemId.starts_with("coin") ? std::string("Coins") : std::string(itemId);
    return "Gifts/ui_" + name + std::string(suffix);
}

std::optional<std::string> RewardsResources::GetItemModelTemplatePath(std::string_view itemId) const {
    return ModelAddress(itemId, TemplateSuffix);
}

std::optional<std::string> RewardsResources::GetItemModelForUITemplatePath(std::string_view itemId) const {
    return ModelForUIAddress(itemId, TemplateSuffix);
}

engine::AssetOperationHandle RewardsResources::LoadModel(AssetsProvider* assetsProvider,
                                                         const std::optional<std::string>& address,
                                                         std::string_view caller) {
    // Tested before the provider, so a blank id returns an empty handle without logging an error.
    if (!address) {
        return {};
    }
    if (assetsProvider == nullptr) {
        engine::Log::Error(std::string(caller) + ": no asset provider was given; '" + *address +
                           "' is not loaded");
        return {};
    }
    return assetsProvider->LoadByName(*address);
}

engine::AssetOperationHandle RewardsResources::GetItemModelTemplate(std::string_view itemId) const {
    return LoadModel(m_assetsProvider.get(), GetItemModelTemplatePath(itemId),
                     "RewardsResources::GetItemModelTemplate");
}

engine::AssetOperationHandle RewardsResources::GetItemModelForUITemplate(std::string_view itemId) const {
    return LoadModel(m_assetsProvider.get(), GetItemModelForUITemplatePath(itemId),
                     "RewardsResources::GetItemModelForUITemplate");
}

// Appends to the groups already held rather than replacing them, and leaves them alone when the
// field is absent. A malformed group or entry is reported and skipped while the rest are still
// read.
void RewardsResources::Read(const nlohmann::json& fields, engine::AssetReadContext& context) {
    const auto groups = fields.find("m_rewardsResourcesGroups");
    if (groups == fields.end()) {
        return;
    }
    if (!groups->is_array()) {
        context.FieldError("m_rewardsResourcesGroups", "must be an array");
        return;
    }
    for (std::size_t g = 0; g < groups->size(); ++g) {
        const std::string groupField = "m_rewardsResourcesGroups/" + std::to_string(g);
        const nlohmann::json& groupJson = (*groups)[g];
        // The end iterator stands for "no list" here. The next test checks is_object first, so a
        // non-object group is rejected before its iterator is examined.
        const auto datas = groupJson.is_object() ? groupJson.find("m_rewardResourcesDatas") : groupJson.end();
        if (!groupJson.is_object() || (datas != groupJson.end() && !datas->is_array())) {
            context.FieldError(groupField, "must be an object with an array m_rewardResourcesDatas");
            continue;
        }
        RewardsResourcesGroup group;
        // A group without the list skips this loop and is still stored, as an empty group.
        for (std::size_t d = 0; datas != groupJson.end() && d < datas->size(); ++d) {
            // Indices follow the JSON, not the stored vectors: after entry 0 is skipped, the next
            // is still reported as ".../m_rewardResourcesDatas/1" although it is stored at
            // position 0.
            const std::string field = groupField + "/m_rewardResourcesDatas/" + std::to_string(d);
            const nlohmann::json& entry = (*datas)[d];
            if (!entry.is_object()) {
                context.FieldError(field, "must be an object");
                continue;
            }
            RewardResourcesData data;
            // An absent reference is passed on as JSON null. The entry is stored whatever the
            // references resolve to, which is why the lookups test the config for null.
            data.m_rewardConfig = context.ResolveAsset<RewardConfig>(
                entry.value("m_rewardConfig", nlohmann::json()), field + "/m_rewardConfig");
            data.m_rewardIconSprite = context.ResolveAsset(
                entry.value("m_rewardIconSprite", nlohmann::json()), field + "/m_rewardIconSprite");
            data.m_rewardSmallIconSprite = context.ResolveAsset(
                entry.value("m_rewardSmallIconSprite", nlohmann::json()), field + "/m_rewardSmallIconSprite");
            group.m_rewardResourcesDatas.push_back(std::move(data));
        }
        m_rewardsResourcesGroups.push_back(std::move(group));
    }
}

} // namespace framework
