#pragma once

#include "engine/assets/AssetOperationHandle.h"
#include "engine/assets/ConfigAsset.h"
#include "framework/rewards/RewardResourcesData.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace framework {

class AssetsProvider;

/// Reward configs with their icons, in groups; finds them by id and names the addresses of their models.
/// Model addresses are catalog addresses: they resolve only through the asset catalog, never as paths.
class RewardsResources : public engine::ConfigAsset {
public:
    /// The catalog gives object templates no address suffix.
    static constexpr std::string_view TemplateSuffix = "";

    const std::vector<RewardsResourcesGroup>& RewardsResourcesGroups() const {
        return m_rewardsResourcesGroups;
    }
    std::vector<RewardsResourcesGroup>& RewardsResourcesGroups() { return m_rewardsResourcesGroups; }
    void Initialize(std::shared_ptr<AssetsProvider> assetsProvider) {
        m_assetsProvider = std::move(assetsProvider);
    }

    /// The first config, over all groups and entries in order, whose id is the name.
    std::shared_ptr<RewardConfig> GetRewardConfig(std::string_view rewardName) const;
    /// The icon of the first entry whose config has the id; invalid for a blank id or none found.
    engine::AssetObject GetItemIconSprite(std::string_view itemId) const;
    /// As GetItemIconSprite, but the small icon when the entry has one.
    engine::AssetObject GetItemSmallIconSprite(std::string_view itemId) const;
    std::optional<std::string> GetItemModelTemplatePath(std::string_view itemId) const;
    std::optional<std::string> GetItemModelForUITemplatePath(std::string_view itemId) const;
    /// The provider's load of the model's address; an invalid handle for a blank id or without a provider.
    engine::AssetOperationHandle GetItemModelTemplate(std::string_view itemId) const;
    engine::AssetOperationHandle GetItemModelForUITemplate(std::string_view itemId) const;

    /// "Models/" + id + suffix; none for a blank id.
    static std::optional<std::string> ModelAddress(std::string_view itemId, std::string_view suffix);
    /// "Gifts/ui_" + ("Coins" for ids beginning with "coin", else the id) + suffix; none for a blank id.
    static std::optional<std::string> ModelForUIAddress(std::string_view itemId, std::string_view suffix);
    /// The provider's load of an address, or an invalid handle (logged) without one.
    static engine::AssetOperationHandle LoadModel(AssetsProvider* assetsProvider,
                                                  const std::optional<std::string>& address,
                                                  std::string_view caller);
    static bool IsBlank(std::string_view text);

    void Read(const nlohmann::json& fields, engine::AssetReadContext& context) override;

private:
    const RewardResourcesData* FindEntry(std::string_view itemId) const;

    std::vector<RewardsResourcesGroup> m_rewardsResourcesGroups;
    std::shared_ptr<AssetsProvider> m_assetsProvider;
};

} // namespace framework
