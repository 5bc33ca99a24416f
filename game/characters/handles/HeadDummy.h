#pragma once

#include "game/characters/handles/DummyController.h"

namespace game {

/// The head handle: where the head looks. The look point lies across the line from the head bone to
/// the handle, so lifting the handle tips the face up.
class HeadDummy : public DummyController {
public:
    /// Works out the look point from the handle; while held, the rest offset follows the handle.
    void CalculateLookPosition();
    /// Looks at the position at once, and tells the animator when one is given.
    void SetLookPosition(const glm::vec3& position, engine::Animator* animator);
    void ActionWithAnimator(engine::Animator& animator) override;
    void OnPoseStateChanged(bool isPoseState) override;
    /// Starts the look ahead of the face: until the weight first reaches 1 the head looks at its kept
    /// offset, and the handle itself stands above the head.
    void OnAnimatorInited() override;
    /// The base; a release measures the offset again.
    void OnSelect(bool isSelect) override;
    void OnMoveAnimatedComplete() override;

    const glm::vec3& TargetLookPosition() const { return m_targetLookPosition; }

    float m_lerpSpeed = 10.0f;

protected:
    /// The base; then the look point follows the handle (at its kept offset while the weight is below 1
    /// or the centre handle is held).
    void Update() override;

    glm::vec3 m_targetLookPosition{0.0f};
    glm::vec3 m_targetLookPositionOffset{0.0f};
    glm::vec3 m_lookPosition{0.0f};
};

} // namespace game
