#pragma once

#include "engine/assets/AssetObject.h"
#include "framework/rewards/RewardConfig.h"

#include <memory>
#include <string>

namespace framework {

/// A reward with its icons (invalid objects stand for missing images).
struct RewardResourcesData {
    std::shared_ptr<RewardConfig> m_rewardConfig;
    engine::AssetObject m_rewardIconSprite;
    engine::AssetObject m_rewardSmallIconSprite;

    /// "[RewardResourcesData rewardConfig=... rewardIconSprite=... rewardSmallIconSprite=...]".
    std::string ToString() const;
};

/// A group of rewards with their icons.
struct RewardsResourcesGroup {
    std::vector<RewardResourcesData> m_rewardResourcesDatas;
};

} // namespace framework
