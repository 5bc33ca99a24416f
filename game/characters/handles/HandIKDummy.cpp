/*
 * Lets a hand handle work in two ways, depending on whether an attach point is bound. Unbound, it
 * acts like its base and carries the weapon handle along by changing that handle's parent; bound,
 * it trails the attach point and ignores selection. The weapon handle may be absent, so each use
 * tests it first.
 */
#include "game/characters/handles/HandIKDummy.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Scalar.h"
#include "engine/math/Vector.h"
#include "engine/scene/FieldRegistration.h"
#include "game/characters/IPlayerInfo.h"
#include "game/characters/ik/IKController.h"

namespace game {

namespace {
const auto kType = engine::TypeRegistration<HandIKDummy>("HandIKDummy").Base<AvatarIKDummy>();
const auto kFields =
    engine::FieldRegistration<HandIKDummy>("HandIKDummy").Field("m_weaponDummy", &HandIKDummy::m_weaponDummy);
} // namespace

void HandIKDummy::Update() {
    const IKController* controller = m_ikController.Get();
    if (controller == nullptr) {
        return;
    }
    // The weight sets the share of the remaining gap closed per frame: 0 leaves the hand in place,
    // 0.5 halves the gap, 1 lands on the attach point at once.
    if (const engine::Transform* attachPoint = m_attachPoint.Get()) {
        SetOwnPosition(
            engine::Lerp(OwnPosition(), attachPoint->Position(), engine::Clamp01(controller->m_ikWeight)));
        return;
    }
    AvatarIKDummy::Update();
}

void HandIKDummy::AttachTo(engine::Transform* attachPoint) {
    AvatarIKDummy::AttachTo(attachPoint);
    if (AvatarIKDummy* weapon = m_weaponDummy.Get()) {
        weapon->SetDummyActive(false);
    }
}

void HandIKDummy::ActionWithAnimator(engine::Animator& animator) {
    const IKController* controller = m_ikController.Get();
    if (controller == nullptr) {
        return;
    }
    const IPlayerInfo* owner = controller->PlayerInfo();
    if (m_attachPoint && !controller->IsIK() && owner != nullptr && owner->IsLanding()) {
        return;
    }
    AvatarIKDummy::ActionWithAnimator(animator);
}

void HandIKDummy::OnSelect(bool isSelect) {
    if (m_attachPoint) {
        return;
    }
    if (!isSelect) {
        if (AvatarIKDummy* weapon = m_weaponDummy.Get()) {
            // Under the hand's parent the weapon handle is a sibling, so moving the hand no longer
            // carries it until OnMoveAnimatedComplete puts it back.
            weapon->GetTransform().SetParent(IsNearStartPosition() ? &GetTransform()
                                                                   : GetTransform().Parent());
            weapon->SetIsSelected(false);
        }
    }
    AvatarIKDummy::OnSelect(isSelect);
}

void HandIKDummy::OnMoveAnimatedComplete() {
    AvatarIKDummy::OnMoveAnimatedComplete();
    if (AvatarIKDummy* weapon = m_weaponDummy.Get()) {
        weapon->GetTransform().SetParent(&GetTransform());
    }
}

} // namespace game
