/*
 * Handles a weapon whose use launches a separate flying object while the held mesh disappears.
 * Setup, collider state and destruction are passed on to that object through a BulletLauncher
 * built afresh from the handles, next to the base class's own step.
 */
#include "game/combat/ThrownWeaponController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/FieldRegistration.h"

namespace game {
namespace {

const auto kType =
    engine::TypeRegistration<ThrownWeaponController>("ThrownWeaponController").Base<WeaponController>();
const auto kFields = engine::FieldRegistration<ThrownWeaponController>()
                         .Field("m_shootBullet", &ThrownWeaponController::m_shootBullet)
                         .Field("m_shootParticle", &ThrownWeaponController::m_shootParticle);

} // namespace

void ThrownWeaponController::OnDestroy() {
    // The flying copy goes first, while the handles that Launcher copies are still there to reach
    // it.
    Launcher().DestroyBullet();
    WeaponController::OnDestroy();
}

void ThrownWeaponController::Setup(IHandItemOwner* parentPerson) {
    WeaponController::Setup(parentPerson);
    Launcher().Setup(parentPerson);
}

void ThrownWeaponController::SwitchToColliderState() {
    WeaponController::SwitchToColliderState();
    Launcher().SwitchToColliderState();
}

engine::Transform* ThrownWeaponController::StartTrajectoryDraw() {
    return Launcher().Transform();
}

void ThrownWeaponController::UseWeapon() {
    Launcher().Launch(GetTransform());
    // Just the mesh object is switched off, so this component's own object is not deactivated by
    // this call. Without a mesh transform the launch still happens and nothing is hidden.
    if (engine::Transform* held = m_defaultMeshTransform.Get()) {
        held->GetGameObject().SetActive(false);
    }
}

} // namespace game
