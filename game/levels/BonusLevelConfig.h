#pragma once

#include "engine/assets/ConfigAsset.h"

namespace game {

/// The bonus level's tuning: the pose ramps and tolerances at the walls, the final kick and step back,
/// and what the gift panel after the level offers.
class BonusLevelConfig : public engine::ConfigAsset {
public:
    float DummySetPoseDuration() const { return m_dummySetPoseDuration; }
    float DummyOutPoseDuration() const { return m_dummyOutPoseDuration; }
    float DummyMagnetDuration() const { return m_dummyMagnetDuration; }
    float DistanceToCorrectPose() const { return m_distanceToCorrectPose; }
    float SqrDistanceToFinalAnimation() const { return m_sqrDistanceToFinalAnimation; }
    float DelayToPlayChestAnimation() const { return m_delayToPlayChestAnimation; }
    float PlayerBackOffset() const { return m_playerBackOffset; }
    float PlayerBackDuration() const { return m_playerBackDuration; }
    int AdsMoneyCount() const { return m_adsMoneyCount; }
    int DefaultMoneyCount() const { return m_defaultMoneyCount; }
    float ScaleFactorOnViewModel() const { return m_scaleFactorOnViewModel; }
    float ViewModelHeightOffset() const { return m_viewModelHeightOffset; }

    void Read(const nlohmann::json& fields, engine::AssetReadContext& context) override;

    float m_dummySetPoseDuration = 0.5f;
    float m_dummyOutPoseDuration = 0.5f;
    float m_dummyMagnetDuration = 0.1f;
    float m_distanceToCorrectPose = 1.0f;
    float m_sqrDistanceToFinalAnimation = 1.0f;
    float m_delayToPlayChestAnimation = 1.0f;
    float m_playerBackOffset = 1.0f;
    float m_playerBackDuration = 1.0f;
    /// Coins of the gift panel's rewarded offer.
    int m_adsMoneyCount = 500;
    /// Coins of the gift panel's plain exit.
    int m_defaultMoneyCount = 100;
    float m_scaleFactorOnViewModel = 1.5f;
    float m_viewModelHeightOffset = -100.0f;
};

} // namespace game
