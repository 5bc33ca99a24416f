/*
 * Turns a dragged handle into an IK goal for one limb. In Translate mode the goal is the handle's
 * position, and Update can put an idle handle back on its bone; in Rotate mode LateUpdate aims a
 * rotation from the bone to the handle. ActionWithAnimator hands the result to the animator, with
 * blending over time only in the pose state. Entering that state or changing the selection resets
 * the position blend, so it does not start from an old place.
 */
#include "game/characters/handles/AvatarIKDummy.h"

#include <glm/geometric.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Axes.h"
#include "engine/math/Rotation.h"
#include "engine/math/Scalar.h"
#include "engine/math/Vector.h"
#include "engine/scene/EnumNames.h"
#include "engine/scene/FieldRegistration.h"
#include "game/characters/ik/IKController.h"

namespace game {

namespace {
const auto kType = engine::TypeRegistration<AvatarIKDummy>("AvatarIKDummy").Base<DummyController>();
const auto kFields = engine::FieldRegistration<AvatarIKDummy>("AvatarIKDummy")
                         .Field("m_controllerMode", &AvatarIKDummy::m_controllerMode)
                         .Field("m_goal", &AvatarIKDummy::m_goal)
                         .Field("m_lerpRotationSpeed", &AvatarIKDummy::m_lerpRotationSpeed)
                         .Field("m_lerpPositionSpeed", &AvatarIKDummy::m_lerpPositionSpeed);
const engine::EnumRegistration<AvatarIKDummy::ControllerMode>
    kModes({{"Translate", AvatarIKDummy::ControllerMode::Translate},
            {"Rotate", AvatarIKDummy::ControllerMode::Rotate}});

// Zero without a current engine, which leaves the pose-state blends where they are.
float FrameTime() {
    const engine::Engine* engine = engine::Engine::Current();
    return engine != nullptr ? engine->GetTime().DeltaTime() : 0.0f;
}
} // namespace

void AvatarIKDummy::Update() {
    DummyController::Update();
    const IKController* controller = m_ikController.Get();
    if (!m_attachPoint && m_isInited && !m_isSelected && m_boneTransform && controller != nullptr &&
        controller->IsFollowByBone && m_controllerMode == ControllerMode::Translate) {
        SetOwnPosition(Position());
    }
}

void AvatarIKDummy::LateUpdate() {
    const IKController* controller = m_ikController.Get();
    if (m_controllerMode == ControllerMode::Rotate &&
        !(controller != nullptr && controller->CenterSelected)) {
        CalculateTargetRotation();
    }
}

void AvatarIKDummy::CalculateTargetRotation() {
    IKController* controller = m_ikController.Get();
    const glm::vec3 bone = controller != nullptr ? controller->GetBonePosition(*this) : Position();
    const glm::vec3 direction = engine::NormalizeSafe(OwnPosition() - bone);
    m_projection = engine::ProjectOnPlane(direction, engine::kForward);
    // A handle on its bone, or straight in front of it, gives no direction in the plane; the last
    // rotation, angle and offset are kept.
    if (glm::dot(m_projection, m_projection) <= 1e-10f) {
        return;
    }
    const glm::quat look = engine::LookRotation(m_projection);
    m_targetRotation =
        m_isPoseState ? engine::Slerp(m_targetRotation, look, m_lerpRotationSpeed * FrameTime()) : look;
    m_currentAngle = engine::SignedAngle(engine::kUp, m_projection, engine::kForward);
    // The offset keeps its length and only turns: 0.3 long, with the handle straight to the side,
    // it becomes 0.3 to that side.
    m_fromBoneOffset =
        engine::AngleAxis(m_currentAngle, engine::kForward) * (engine::kUp * glm::length(m_fromBoneOffset));
}

void AvatarIKDummy::ActionWithAnimator(engine::Animator& animator) {
    if (m_controllerMode == ControllerMode::Rotate) {
        animator.SetIKRotation(m_goal, m_targetRotation);
        return;
    }
    glm::vec3 goal = OwnPosition();
    if (m_isPoseState) {
        // The factor is clamped to 1 so a long frame cannot overshoot: speed 100 at 0.005 s covers
        // half the remaining way, at 0.02 s all of it.
        m_lerpPosition =
            engine::Lerp(m_lerpPosition, goal, engine::Clamp01(m_lerpPositionSpeed * FrameTime()));
        goal = m_lerpPosition;
    }
    animator.SetIKPosition(m_goal, goal);
}

void AvatarIKDummy::OnPoseStateChanged(bool isPoseState) {
    if (isPoseState) {
        m_lerpPosition = OwnPosition();
    }
}

void AvatarIKDummy::OnSelect(bool isSelect) {
    DummyController::OnSelect(isSelect);
    if (!isSelect) {
        // Moving this handle may have moved the ones below it, so each is aimed again from where
        // it now stands.
        for (AvatarIKDummy* limb : GetComponentsInChildren<AvatarIKDummy>(true)) {
            limb->CalculateTargetRotation();
        }
    }
    m_lerpPosition = OwnPosition();
}

} // namespace game
