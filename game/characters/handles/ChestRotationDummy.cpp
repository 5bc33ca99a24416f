/*
 * Turns the chest handle's position around the body's centre into a bend angle and applies that
 * angle to the body. Update measures the angle, ActionWithAnimator uses it in the IK pass, and
 * UpdateHead hands it to the head handle. The two passes feed each other: Update measures nothing
 * until ActionWithAnimator has stored a body centre, and later passes bend by the angle Update
 * left. A push signal freezes the angle outside the bonus plane.
 */
#include "game/characters/handles/ChestRotationDummy.h"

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
const auto kType = engine::TypeRegistration<ChestRotationDummy>("ChestRotationDummy").Base<DummyController>();
const auto kFields = engine::FieldRegistration<ChestRotationDummy>("ChestRotationDummy")
                         .Field("m_centerDummy", &ChestRotationDummy::m_centerDummy)
                         .Field("m_headDummy", &ChestRotationDummy::m_headDummy)
                         .Field("m_startRotation", &ChestRotationDummy::m_startRotation)
                         .Field("m_lerpRotationSpeed", &ChestRotationDummy::m_lerpRotationSpeed);

// Has to equal the initial value of m_centerBodyPosition in the header, since Update compares the
// two exactly to tell that no centre has been stored yet.
constexpr glm::vec3 kUnmeasured{1.0f, 1.0f, 1.0f};

float Sign(float value) {
    return value >= 0.0f ? 1.0f : -1.0f;
}
} // namespace

void ChestRotationDummy::Init(EMovePlane movePlane) {
    DummyController::Init(movePlane);
    // Init may run again without a DeInit between; dropping the old subscription first keeps one
    // push from being handled twice.
    UnsubscribePush();
    if (m_signalBus) {
        m_pushSubscription = m_signalBus->Subscribe<PushSignal>(
            GameSignals::OnPush, [this](const PushSignal&) { m_isPushed = true; });
    }
}

void ChestRotationDummy::DeInit() {
    UnsubscribePush();
    DummyController::DeInit();
}

void ChestRotationDummy::UnsubscribePush() {
    if (m_signalBus && m_pushSubscription != 0) {
        m_signalBus->TryUnsubscribe(m_pushSubscription);
    }
    m_pushSubscription = 0;
}

bool ChestRotationDummy::MeasureAxis(glm::vec3& axis) const {
    const engine::Animator* animator = ControllerAnimator();
    if (animator == nullptr) {
        return false;
    }
    // Tested before the push flag, so a pushed handle is still measured in the bonus plane.
    if (m_movePlane == EMovePlane::Bonus) {
        axis = -animator->GetTransform().Forward();
        return true;
    }
    if (m_isPushed) {
        return false;
    }
    axis = animator->GetTransform().Right();
    return true;
}

void ChestRotationDummy::Update() {
    DummyController::Update();
    const IKController* controller = m_ikController.Get();
    if (controller == nullptr || m_centerBodyPosition == kUnmeasured || controller->CenterSelected) {
        return;
    }
    glm::vec3 axis(0.0f);
    if (MeasureAxis(axis)) {
        m_projection = GetProjection(axis);
        const float forwardSign = Sign(controller->Animator()->GetTransform().Forward().x);
        const float angle =
            (engine::SignedAngle(m_projection, engine::kUp, axis) + m_angleOffset) * forwardSign;
        const engine::Engine* engine = engine::Engine::Current();
        const float frameTime = engine != nullptr ? engine->GetTime().DeltaTime() : 0.0f;
        // While posing, the angle eases towards its target: at 60 frames a second and speed 5 a
        // step covers 5/60 of the gap, so 0 towards 30 gives 2.5. Outside the pose state it takes
        // the new value at once.
        m_totalAngle =
            m_isPoseState ? engine::Lerp(m_totalAngle, angle, frameTime * m_lerpRotationSpeed) : angle;
    }
    if (m_isSelected) {
        UpdateHead();
    }
}

glm::vec3 ChestRotationDummy::GetProjection(const glm::vec3& planeNormal) const {
    if (!m_ikController) {
        return glm::vec3(0.0f);
    }
    return engine::ProjectOnPlane(engine::NormalizeSafe(OwnPosition() - m_centerBodyPosition), planeNormal);
}

void ChestRotationDummy::UpdateHead() {
    if (DummyController* head = m_headDummy.Get()) {
        // The offset has to be swung first, because SetDummyToBone places the head from it.
        head->SetBoneOffsetRotation(m_totalAngle);
        head->SetDummyToBone();
    }
}

void ChestRotationDummy::OnMoveAnimatedTick() {
    DummyController::OnMoveAnimatedTick();
    UpdateHead();
}

void ChestRotationDummy::CalculateOffset() {
    // Works from the projection Update last stored, not from the handle's position at this moment.
    if (const engine::Animator* animator = ControllerAnimator()) {
        const engine::Transform& body = animator->GetTransform();
        const glm::vec3 axis = m_movePlane == EMovePlane::Fight ? body.Right() : body.Forward();
        m_angleOffset = engine::SignedAngle(m_projection, engine::kUp, axis);
    }
    DummyController::CalculateOffset();
}

void ChestRotationDummy::ActionWithAnimator(engine::Animator& animator) {
    const IKController* controller = m_ikController.Get();
    if (controller == nullptr || !m_isInited) {
        return;
    }
    m_centerBodyPosition = animator.BodyPosition();
    const engine::Transform& body = animator.GetTransform();
    // The axis scaled by the negated angle is read as Euler angles: a total of 20 with axis (1, 0,
    // 0) gives (-20, 0, 0).
    const glm::vec3 axis = m_movePlane == EMovePlane::Fight ? body.Forward() : body.Right();
    // The rest rotation is the body's own (relative to the animator's object), so one body template serves
    // fighters facing either way and bodies swapped in later.
    const glm::quat bent = body.Rotation() * m_startRotation * engine::Euler(-m_totalAngle * axis);
    const float weight = controller->m_ikWeight;
    // Weight 0 keeps the animated rotation, weight 1 gives the full bend.
    animator.SetBodyRotation(engine::Slerp(animator.BodyRotation(), bent, weight));
    if (DummyController* centre = m_centerDummy.Get()) {
        engine::Transform& transform = centre->GetTransform();
        transform.SetRotation(engine::Slerp(transform.Rotation(), bent, weight));
    }
}

} // namespace game
