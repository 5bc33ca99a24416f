#pragma once

#include "engine/assets/ConfigAsset.h"
#include "framework/profile/IItem.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace framework {

/// One analytics parameter of a reward: a name and a value.
using RewardAnalyticsParam = std::pair<std::string, std::variant<bool, int, double, std::string>>;

/// A configuration asset describing something the player can be given; its id is the id of the item it
/// grants.
class RewardConfig : public engine::ConfigAsset {
public:
    std::string Id;

    /// "[ClassName: {public data as JSON}]".
    virtual std::string ToString() const;
    /// A new item that the reward grants.
    virtual std::shared_ptr<IItem> GetRewardItem() const = 0;
    /// "gift_id" = Id.
    virtual std::vector<RewardAnalyticsParam> GetAnalyticsParams() const;

    void Read(const nlohmann::json& fields, engine::AssetReadContext& context) override;

protected:
    /// The asset's public data; subclasses add their fields to the base's.
    virtual nlohmann::ordered_json PublicData() const;
};

} // namespace framework
