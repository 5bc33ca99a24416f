#pragma once

#include "framework/rewards/RewardConfig.h"

namespace framework {

/// A reward of coins: grants a coins item of the amount.
class CoinsRewardConfig : public RewardConfig {
public:
    double m_value = 0;

    std::shared_ptr<IItem> GetRewardItem() const override;
    void Read(const nlohmann::json& fields, engine::AssetReadContext& context) override;

protected:
    nlohmann::ordered_json PublicData() const override;
};

} // namespace framework
