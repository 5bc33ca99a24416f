#pragma once

#include "engine/assets/ConfigAsset.h"

namespace game {

/// Tuning of the pose handles: how a released handle goes back to its rest point.
class DummyConfig : public engine::ConfigAsset {
public:
    /// Seconds a released handle takes to move back to its rest point.
    float ReturnDuration() const { return m_returnDuration; }
    /// A handle released at most this far from its rest point stays where it is.
    float ChangeMagnitudeToMove() const { return m_changeMagnitudeToMove; }

    void Read(const nlohmann::json& fields, engine::AssetReadContext& context) override;

    float m_returnDuration = 0.5f;
    float m_changeMagnitudeToMove = 0.1f;
};

} // namespace game
