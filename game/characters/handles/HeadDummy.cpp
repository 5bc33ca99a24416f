/*
 * Turns the place of a draggable handle into the point the head looks at. CalculateLookPosition
 * derives a look point from the bone, the handle and the animator's right axis; Update moves a
 * target towards it, and ActionWithAnimator passes that target on. Update also stores the target's
 * offset from the handle, to be reused while the weight is not full.
 */
#include "game/characters/handles/HeadDummy.h"

#include <glm/geometric.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Axes.h"
#include "engine/math/Rotation.h"
#include "engine/math/Scalar.h"
#include "engine/math/Vector.h"
#include "engine/scene/FieldRegistration.h"
#include "game/characters/ik/IKController.h"

namespace game {

namespace {
const auto kType = engine::TypeRegistration<HeadDummy>("HeadDummy").Base<DummyController>();
const auto kFields =
    engine::FieldRegistration<HeadDummy>("HeadDummy").Field("m_lerpSpeed", &HeadDummy::m_lerpSpeed);
} // namespace

void HeadDummy::Update() {
    DummyController::Update();
    const IKController* controller = m_ikController.Get();
    if (controller == nullptr || !m_boneTransform) {
        return;
    }
    const glm::vec3 own = OwnPosition();
    if (controller->CenterSelected || controller->m_ikWeight < 1.0f) {
        m_targetLookPosition = own + m_targetLookPositionOffset;
        return;
    }
    CalculateLookPosition();
    const engine::Engine* engine = engine::Engine::Current();
    const float frameTime = engine != nullptr ? engine->GetTime().DeltaTime() : 0.0f;
    // Only a posing head eases. At speed 10 a 0.02 s frame covers 0.2 of the gap, and the clamp
    // keeps a long frame from overshooting.
    m_targetLookPosition = m_isPoseState ? engine::Lerp(m_targetLookPosition, m_lookPosition,
                                                        engine::Clamp01(frameTime * m_lerpSpeed))
                                         : m_lookPosition;
    m_targetLookPositionOffset = m_targetLookPosition - own;
}

void HeadDummy::CalculateLookPosition() {
    const engine::Animator* animator = ControllerAnimator();
    if (animator == nullptr) {
        return;
    }
    const glm::vec3 bone = Position();
    const glm::vec3 direction = engine::NormalizeSafe(OwnPosition() - bone);
    const glm::vec3 right = animator->GetTransform().Right();
    const glm::vec3 left = -right;
    // The look point is one unit from the bone. With right at (1, 0, 0) and the handle straight
    // above, (0, 1, 0) cross (-1, 0, 0) gives (0, 0, 1), which is level and ahead.
    m_lookPosition = bone + engine::NormalizeSafe(glm::cross(direction, left));
    if (!m_isSelected) {
        return;
    }
    // Dropping the sideways part leaves only the tilt within the plane square to left. The offset
    // keeps its length and gets a new direction.
    const glm::vec3 projection = engine::ProjectOnPlane(direction, left);
    const float angle = engine::SignedAngle(engine::kUp, projection, left);
    m_fromBoneOffset = engine::Euler(-angle * right) * (engine::kUp * glm::length(m_fromBoneOffset));
}

void HeadDummy::SetLookPosition(const glm::vec3& position, engine::Animator* animator) {
    m_lookPosition = position;
    m_targetLookPosition = position;
    if (animator != nullptr) {
        animator->SetLookAtPosition(m_targetLookPosition);
    }
}

void HeadDummy::ActionWithAnimator(engine::Animator& animator) {
    animator.SetLookAtPosition(m_targetLookPosition);
}

void HeadDummy::OnPoseStateChanged(bool isPoseState) {
    // Entering the pose state refreshes only the look point; the target catches up through the
    // easing in Update.
    if (isPoseState) {
        CalculateLookPosition();
    }
}

void HeadDummy::OnAnimatorInited() {
    DummyController::OnAnimatorInited();
    if (!m_boneTransform) {
        return;
    }
    CalculateLookPosition();
    m_targetLookPosition = m_lookPosition;
    m_targetLookPositionOffset = m_lookPosition - OwnPosition();
}

void HeadDummy::OnSelect(bool isSelect) {
    DummyController::OnSelect(isSelect);
    if (!isSelect) {
        CalculateOffset();
    }
}

void HeadDummy::OnMoveAnimatedComplete() {
    DummyController::OnMoveAnimatedComplete();
    CalculateOffset();
}

} // namespace game
