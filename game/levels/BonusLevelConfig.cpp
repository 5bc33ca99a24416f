#include "game/levels/BonusLevelConfig.h"

#include "engine/assets/AssetReadContext.h"
#include "engine/core/TypeRegistry.h"

namespace game {
namespace {

const auto kType = engine::TypeRegistration<BonusLevelConfig>("BonusLevelConfig")
                       .FullName("Configs.BonusLevelConfig")
                       .Base<engine::ConfigAsset>();

} // namespace

void BonusLevelConfig::Read(const nlohmann::json& fields, engine::AssetReadContext& context) {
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
}

} // namespace game
