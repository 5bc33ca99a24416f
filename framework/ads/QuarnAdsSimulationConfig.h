#pragma once

#include "engine/assets/ConfigAsset.h"

namespace framework {

/// How a simulated rewarded video ends.
enum class AdsRewardCase { None = 0, RewardWatched = 1, CloseReward = 2, NoInternet = 3 };

/// Settings of the simulated ad network.
class QuarnAdsSimulationConfig : public engine::ConfigAsset {
public:
    AdsRewardCase RewardCase() const { return m_rewardCase; }
    void SetRewardCase(AdsRewardCase rewardCase) { m_rewardCase = rewardCase; }
    /// Seconds from the start of a simulated video to its end.
    float DelayToEndAds() const { return m_delayToEndAds; }

    void Read(const nlohmann::json& fields, engine::AssetReadContext& context) override;

private:
    AdsRewardCase m_rewardCase = AdsRewardCase::RewardWatched;
    float m_delayToEndAds = 0.3f;
};

} // namespace framework
