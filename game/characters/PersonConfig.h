#pragma once

#include "engine/assets/ConfigAsset.h"
#include "engine/math/AnimationCurve.h"

namespace game {

/// How a person moves: the run's speed and ease, the finishing jump, the tilt of a climb.
class PersonConfig : public engine::ConfigAsset {
public:
    const engine::AnimationCurve& Ease() const { return m_ease; }
    float AngleRotationDuration() const { return m_angleRotationDuration; }
    float JumpForce() const { return m_jumpForce; }
    float JumpDuration() const { return m_jumpDuration; }
    float ForwardRawSpeed() const { return m_forwardRawSpeed; }
    float UpOffset() const { return m_upOffset; }
    /// Not about 0: the person runs tilted (a climb) and counts as in the air at the finish.
    float Angle() const { return m_angle; }

    void SetForwardRawSpeed(float speed) { m_forwardRawSpeed = speed; }
    void SetUpOffset(float offset) { m_upOffset = offset; }
    void SetAngle(float angle) { m_angle = angle; }

    void Read(const nlohmann::json& fields, engine::AssetReadContext& context) override;

private:
    engine::AnimationCurve m_ease = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float m_angleRotationDuration = 0.2f;
    float m_jumpForce = 1.0f;
    float m_jumpDuration = 1.0f;
    float m_forwardRawSpeed = 2.0f;
    float m_upOffset = 0.0f;
    float m_angle = 0.0f;
};

} // namespace game
