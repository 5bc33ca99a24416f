#pragma once

#include <vector>

#include "engine/math/AnimationCurve.h"
#include "game/characters/handles/DummyController.h"

namespace game {

/// The body-centre handle: it shifts the body towards itself by a share of the IK weight and carries
/// its follower handles while held (in bonus levels every other handle, and only up and down).
class CenterDummy : public DummyController {
public:
    /// The body's centre (zero without an IK controller).
    glm::vec3 Position() override;
    /// The base; in the bonus plane every other handle of the body becomes a follower.
    void Init(EMovePlane movePlane) override;
    /// The base; in the bonus plane the depth stays too, so the centre moves only vertically.
    glm::vec3 CalculateMovePosition(const glm::vec3& worldPosition) override;
    /// The base; followers ride under the centre while held; in the bonus plane bone following is off
    /// while held.
    void OnSelect(bool isSelect) override;
    void ActionWithAnimator(engine::Animator& animator) override;

    const std::vector<engine::Handle<DummyController>>& FollowControllers() const {
        return m_followControllers;
    }

    /// The handles carried by the centre.
    std::vector<engine::Handle<DummyController>> m_followControllers;
    /// The share of the body shift by IK weight.
    engine::AnimationCurve m_lerpAnimationCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

protected:
    /// The base; while held every follower stays inside its clamp.
    void Update() override;
};

} // namespace game
