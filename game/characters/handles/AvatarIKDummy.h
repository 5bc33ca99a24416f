#pragma once

#include "game/characters/handles/DummyController.h"

namespace game {

/// A handle that drives one limb goal of the body: by its position (translate) or by the direction
/// from the bone to it (rotate).
class AvatarIKDummy : public DummyController {
public:
    enum class ControllerMode { Translate = 0, Rotate = 1 };

    void ActionWithAnimator(engine::Animator& animator) override;
    void OnPoseStateChanged(bool isPoseState) override;
    /// The base; a release makes every limb handle below this one (itself included) aim again.
    void OnSelect(bool isSelect) override;
    /// Aims the goal rotation along the direction from the bone to the handle, in the fight plane, and
    /// swings the rest offset with it.
    void CalculateTargetRotation();

    engine::AvatarIKGoal Goal() const { return m_goal; }
    float CurrentAngle() const { return m_currentAngle; }
    const glm::quat& TargetRotation() const { return m_targetRotation; }

    ControllerMode m_controllerMode = ControllerMode::Translate;
    engine::AvatarIKGoal m_goal = engine::AvatarIKGoal::LeftHand;
    float m_lerpRotationSpeed = 100.0f;
    float m_lerpPositionSpeed = 100.0f;

protected:
    /// The base; a translate handle not held sits on its bone while the body follows its bones.
    void Update() override;
    /// A rotate handle aims again after the frame's moves, unless the centre handle is held.
    void LateUpdate() override;

    glm::vec3 m_lerpPosition{0.0f};
    float m_currentAngle = 0.0f;
    glm::quat m_targetRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 m_projection{0.0f};
};

} // namespace game
