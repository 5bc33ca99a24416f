#pragma once

#include "game/characters/handles/DummyController.h"

namespace game {

/// The chest handle: its angle about the body's centre bends the chest (the body and the centre
/// handle turn by it, weighted by the IK weight) and swings the head handle with it.
class ChestRotationDummy : public DummyController {
public:
    /// The base, and from the push on the angle is no longer measured in the fight plane.
    void Init(EMovePlane movePlane) override;
    void DeInit() override;
    void ActionWithAnimator(engine::Animator& animator) override;
    void OnMoveAnimatedTick() override;
    /// With an animator, the angle at rest becomes the offset; then the base.
    void CalculateOffset() override;
    /// The head handle takes the chest's angle and moves to its rest point.
    void UpdateHead();
    /// The direction from the body's centre to the handle, within the plane of the normal.
    glm::vec3 GetProjection(const glm::vec3& planeNormal) const;

    const glm::quat& StartRotation() const { return m_startRotation; }
    void SetStartRotation(const glm::quat& rotation) { m_startRotation = rotation; }
    float TotalAngle() const { return m_totalAngle; }
    bool IsPushed() const { return m_isPushed; }

    engine::Handle<DummyController> m_centerDummy;
    engine::Handle<DummyController> m_headDummy;
    /// The body's rotation at rest relative to the animator's object, which the bending turns from.
    glm::quat m_startRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float m_lerpRotationSpeed = 5.0f;

protected:
    /// Measures the angle each frame once the IK pass has measured the body's centre.
    void Update() override;

private:
    /// The axis the angle is measured about; false when it is not measured (pushed, fight plane).
    bool MeasureAxis(glm::vec3& axis) const;
    void UnsubscribePush();

    /// (1, 1, 1) until the first IK pass.
    glm::vec3 m_centerBodyPosition{1.0f, 1.0f, 1.0f};
    float m_totalAngle = 0.0f;
    float m_angleOffset = 0.0f;
    bool m_isPushed = false;
    glm::vec3 m_projection{0.0f};
    engine::SignalSubscription m_pushSubscription = 0;
};

} // namespace game
