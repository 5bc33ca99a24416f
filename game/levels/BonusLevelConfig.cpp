/*
 * Fills the bonus level's tuning from a config's JSON fields and registers the type with the
 * engine under its name. The read context gets the field name and the member for each value, and
 * the distance that starts the final kick is then corrected if it is too small.
 */
#include "game/levels/BonusLevelConfig.h"

#include "engine/assets/AssetReadContext.h"
#include "engine/core/TypeRegistry.h"

#include <string>

namespace game {
namespace {

const auto kType = engine::TypeRegistration<BonusLevelConfig>("BonusLevelConfig")
                       .FullName("Configs.BonusLevelConfig")
                       .Base<framework::RemoteConfig>();

} // namespace

void BonusLevelConfig::Read(const nlohmann::json& fields, engine::AssetReadContext& context) {
    // The strings are the keys of the stored data, so renaming a member must leave its key
    // unchanged.
    context.ReadField(fields, "m_dummySetPoseDuration", m_dummySetPoseDuration);
    context.ReadField(fields, "m_dummyOutPoseDuration", m_dummyOutPoseDuration);
    context.ReadField(fields, "m_dummyMagnetDuration", m_dummyMagnetDuration);
    context.ReadField(fields, "m_distanceToCorrectPose", m_distanceToCorrectPose);
    context.ReadField(fields, "m_sqrDistanceToFinalAnimation", m_sqrDistanceToFinalAnimation);
    context.ReadField(fields, "m_delayToPlayChestAnimation", m_delayToPlayChestAnimation);
    context.ReadField(fields, "m_playerBackOffset", m_playerBackOffset);
    context.ReadField(fields, "m_playerBackDuration", m_playerBackDuration);
    context.ReadField(fields, "m_adsMoneyCount", m_adsMoneyCount);
    context.ReadField(fields, "m_defaultMoneyCount", m_defaultMoneyCount);
    context.ReadField(fields, "m_scaleFactorOnViewModel", m_scaleFactorOnViewModel);
    context.ReadField(fields, "m_viewModelHeightOffset", m_viewModelHeightOffset);
    // Both sides are squared distances: a read value of 0.5 is reported and raised to 1, while
    // 2.25, a distance of 1.5, passes unchanged.
    if (m_sqrDistanceToFinalAnimation < kStopSqrDistance) {
        // The fighter stops at the stop distance, so a smaller value would never start the kick.
        context.FieldError("m_sqrDistanceToFinalAnimation",
                           "is " + std::to_string(m_sqrDistanceToFinalAnimation) +
                               ", below the stop distance 1; the kick would never come, so 1 is used");
        // Assigned after the report, so the message shows the value that was read.
        m_sqrDistanceToFinalAnimation = kStopSqrDistance;
    }
}

} // namespace game
