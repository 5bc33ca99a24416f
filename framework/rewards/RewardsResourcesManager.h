#pragma once

#include "engine/assets/ConfigAsset.h"
#include "framework/rewards/RewardsResources.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace framework {

/// Looks rewards, icons and models up by id across every resource asset it lists (path i names asset i).
class RewardsResourcesManager : public engine::ConfigAsset {
public:
    const std::vector<std::string>& RewardsResourcesPathes() const { return m_rewardsResourcesPathes; }
    const std::vector<std::shared_ptr<RewardsResources>>& RewardsResourcesConfigs() const {
        return m_rewardsResourcesConfigs;
    }
    void Initialize(std::shared_ptr<AssetsProvider> assetsProvider) {
        m_assetsProvider = std::move(assetsProvider);
    }

    /// Appends both unless the path is listed already.
    void AddRewardsResources(const std::string& path, std::shared_ptr<RewardsResources> giftsResources);
    /// False when the path is not listed; else removes its entry from both lists.
    bool RemoveRewardsResources(std::string_view path);

    /// The first config with the id over the resource assets in list order.
    std::shared_ptr<RewardConfig> GetGiftConfig(std::string_view itemId) const;
    template <typename T>
    std::shared_ptr<T> GetGiftConfig(std::string_view itemId) const {
        return std::dynamic_pointer_cast<T>(GetGiftConfig(itemId));
    }
    /// Every config that is a T, over assets, groups and entries in order.
    template <typename T>
    std::vector<std::shared_ptr<T>> GetGiftConfigs() const {
        std::vector<std::shared_ptr<T>> configs;
        for (const auto& resources : m_rewardsResourcesConfigs) {
            for (const RewardsResourcesGroup& group :
                 resources != nullptr ? resources->RewardsResourcesGroups() : NoGroups()) {
                for (const RewardResourcesData& data : group.m_rewardResourcesDatas) {
                    if (auto config = std::dynamic_pointer_cast<T>(data.m_rewardConfig)) {
                        configs.push_back(std::move(config));
                    }
                }
            }
        }
        return configs;
    }
    engine::AssetObject GetItemIconSprite(std::string_view itemId) const;
    engine::AssetObject GetItemSmallIconSprite(std::string_view itemId) const;
    /// "Models/" + id; none for a blank id.
    std::optional<std::string> GetItemModelTemplatePath(std::string_view itemId) const;
    /// "Gifts/ui_" + ("Coins" for ids beginning with "coin", else the id); none for a blank id.
    std::optional<std::string> GetItemModelForUITemplatePath(std::string_view itemId) const;
    engine::AssetOperationHandle GetItemModelTemplate(std::string_view itemId) const;
    engine::AssetOperationHandle GetItemModelForUITemplate(std::string_view itemId) const;

    void Read(const nlohmann::json& fields, engine::AssetReadContext& context) override;

private:
    static const std::vector<RewardsResourcesGroup>& NoGroups();

    std::vector<std::string> m_rewardsResourcesPathes;
    std::vector<std::shared_ptr<RewardsResources>> m_rewardsResourcesConfigs;
    std::shared_ptr<AssetsProvider> m_assetsProvider;
};

} // namespace framework
