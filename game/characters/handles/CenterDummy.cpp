/*
 * Shifts the whole body by one centre handle and takes other handles along. Selecting it reparents
 * the followers under it and sets flags on the IK controller: CenterSelected stops rotate handles
 * from aiming in LateUpdate, and in the bonus plane clearing IsFollowByBone stops translate
 * handles from snapping to their bones. While it is held, Update clamps the followers again;
 * ActionWithAnimator moves the body towards the handle.
 */
#include "game/characters/handles/CenterDummy.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Scalar.h"
#include "engine/scene/FieldRegistration.h"
#include "game/characters/ik/IKController.h"

namespace game {

namespace {
const auto kType = engine::TypeRegistration<CenterDummy>("CenterDummy").Base<DummyController>();
const auto kFields = engine::FieldRegistration<CenterDummy>("CenterDummy")
                         .Field("m_followControllers", &CenterDummy::m_followControllers)
                         .Field("m_lerpAnimationCurve", &CenterDummy::m_lerpAnimationCurve);
} // namespace

glm::vec3 CenterDummy::Position() {
    const engine::Animator* animator = ControllerAnimator();
    m_cachedPosition = animator != nullptr ? animator->BodyPosition() : glm::vec3(0.0f);
    return m_cachedPosition;
}

void CenterDummy::Init(EMovePlane movePlane) {
    DummyController::Init(movePlane);
    const IKController* controller = m_ikController.Get();
    if (movePlane != EMovePlane::Bonus || controller == nullptr) {
        return;
    }
    for (const engine::Handle<DummyController>& handle : controller->DummyControllers()) {
        // Followers listed beforehand, or added by an earlier Init, are not added twice.
        const bool known = std::find(m_followControllers.begin(), m_followControllers.end(), handle) !=
                           m_followControllers.end();
        // The centre cannot carry itself.
        if (handle && handle.Get() != this && !known) {
            m_followControllers.push_back(handle);
        }
    }
}

void CenterDummy::Update() {
    DummyController::Update();
    if (!m_isSelected) {
        return;
    }
    // Followers move with the centre as its children, which can carry them past their limits, so
    // each is clamped again.
    for (const engine::Handle<DummyController>& follower : m_followControllers) {
        if (DummyController* controller = follower.Get()) {
            controller->ClampCurrentPosition();
        }
    }
}

glm::vec3 CenterDummy::CalculateMovePosition(const glm::vec3& worldPosition) {
    glm::vec3 position = DummyController::CalculateMovePosition(worldPosition);
    if (m_movePlane == EMovePlane::Bonus) {
        position.z = OwnPosition().z;
    }
    return position;
}

void CenterDummy::OnSelect(bool isSelect) {
    DummyController::OnSelect(isSelect);
    IKController* controller = m_ikController.Get();
    if (controller != nullptr && m_movePlane == EMovePlane::Bonus) {
        controller->IsFollowByBone = !isSelect;
    }
    // On release the followers go to the centre's own parent and become its siblings, whatever
    // parent they had before it was selected.
    engine::Transform* carrier = isSelect ? &GetTransform() : GetTransform().Parent();
    for (const engine::Handle<DummyController>& follower : m_followControllers) {
        if (DummyController* handle = follower.Get()) {
            handle->GetTransform().SetParent(carrier);
        }
    }
    if (controller != nullptr) {
        controller->CenterSelected = isSelect;
    }
}

void CenterDummy::ActionWithAnimator(engine::Animator& animator) {
    const IKController* controller = m_ikController.Get();
    if (controller == nullptr || !m_isInited) {
        return;
    }
    const glm::vec3 body = animator.BodyPosition();
    // With the default linear curve, a weight of 0.5 moves a body at height 1.0 with the handle at
    // 1.4 to 1.2. The clamp keeps a curve that leaves 0..1 from pushing the body past the handle
    // or away from it.
    const float share = engine::Clamp01(m_lerpAnimationCurve.Evaluate(controller->m_ikWeight));
    animator.SetBodyPosition(body + (OwnPosition() - body) * share);
}

} // namespace game
