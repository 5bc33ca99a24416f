/*
 * Supplies the id-based behaviour that concrete rewards extend: the id is read from the asset's
 * fields, reported as public data and wrapped in text under the class name.
 */
#include "framework/rewards/RewardConfig.h"

#include "engine/assets/AssetReadContext.h"
#include "engine/core/TypeRegistry.h"

namespace framework {
namespace {

const auto regRewardConfig = engine::TypeRegistration<RewardConfig>("RewardConfig")
                                 .FullName("Modules.Core.Modules.Scripts.Rewards.Configs.RewardConfig")
                                 .Base<engine::ConfigAsset>();

} // namespace

std::string RewardConfig::ToString() const {
    // Looks up the dynamic type, so a registered subclass prints its own name, as in
    // [CoinsRewardConfig: {"Id":"a","m_value":5.0}]; an unregistered one prints as RewardConfig.
    const engine::TypeInfo* type = engine::TypeRegistry::Instance().Find(typeid(*this));
    return "[" + (type != nullptr ? type->Name() : std::string("RewardConfig")) + ": " + PublicData().dump() +
           "]";
}

std::vector<RewardAnalyticsParam> RewardConfig::GetAnalyticsParams() const {
    return {{"gift_id", Id}};
}

void RewardConfig::Read(const nlohmann::json& fields, engine::AssetReadContext& context) {
    context.ReadField(fields, "Id", Id);
}

nlohmann::ordered_json RewardConfig::PublicData() const {
    return nlohmann::ordered_json{{"Id", Id}};
}

} // namespace framework
