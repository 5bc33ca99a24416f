/*
 * Turns an amount read from asset fields into a new coins item on each request. Reading and
 * reporting both run the base class first, so the id is handled there and just the amount is added
 * here.
 */
#include "framework/rewards/CoinsRewardConfig.h"

#include "engine/assets/AssetReadContext.h"
#include "engine/core/TypeRegistry.h"
#include "framework/profile/CoinsCurrency.h"

namespace framework {
namespace {

const auto regCoinsRewardConfig =
    engine::TypeRegistration<CoinsRewardConfig>("CoinsRewardConfig")
        .FullName("Modules.Core.Modules.Scripts.Rewards.Configs.CoinsRewardConfig")
        .Base<RewardConfig>();

} // namespace

std::shared_ptr<IItem> CoinsRewardConfig::GetRewardItem() const {
    auto coins = std::make_shared<CoinsCurrency>();
    coins->SetValue(m_value);
    return coins;
}

void CoinsRewardConfig::Read(const nlohmann::json& fields, engine::AssetReadContext& context) {
    RewardConfig::Read(fields, context);
    context.ReadField(fields, "m_value", m_value);
}

nlohmann::ordered_json CoinsRewardConfig::PublicData() const {
    // Ordered JSON keeps insertion order, so the id comes before the amount in the text.
    nlohmann::ordered_json data = RewardConfig::PublicData();
    data["m_value"] = m_value;
    return data;
}

} // namespace framework
