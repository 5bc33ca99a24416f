/*
 * Loads the simulated ad settings from JSON, checking each value before it replaces the current
 * one. A rejected value is reported through the context and leaves the setting as it was.
 */
#include "framework/ads/QuarnAdsSimulationConfig.h"

#include "engine/assets/AssetReadContext.h"
#include "engine/core/TypeRegistry.h"

namespace framework {

namespace {
const auto registration = engine::TypeRegistration<QuarnAdsSimulationConfig>("QuarnAdsSimulationConfig")
                              .FullName("Modules.Core.Scripts.QuarnAdsSimulationConfig")
                              .Base<engine::ConfigAsset>();
} // namespace

void QuarnAdsSimulationConfig::Read(const nlohmann::json& fields, engine::AssetReadContext& context) {
    int rewardCase = static_cast<int>(m_rewardCase);
    if (context.ReadField(fields, "RewardCase", rewardCase)) {
        // The range check comes before the cast and relies on the enumerators running from 0 to 3
        // without gaps; a 4 is reported and not stored.
        if (rewardCase >= static_cast<int>(AdsRewardCase::None) &&
            rewardCase <= static_cast<int>(AdsRewardCase::NoInternet)) {
            m_rewardCase = static_cast<AdsRewardCase>(rewardCase);
        } else {
            context.FieldError("RewardCase", "must be 0 (None) to 3 (NoInternet)");
        }
    }
    float delay = m_delayToEndAds;
    if (context.ReadField(fields, "DelayToEndAds", delay)) {
        // Zero is accepted as a delay.
        if (delay >= 0.0f) {
            m_delayToEndAds = delay;
        } else {
            context.FieldError("DelayToEndAds", "must not be negative");
        }
    }
}

} // namespace framework
