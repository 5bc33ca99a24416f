/*
 * Joins a weapon to its bullet: the overrides for setup, collider state and destruction run the
 * base step and the matching BulletLauncher step. Launcher builds a small helper from the two
 * handles at each call, so it holds no state between calls.
 */
#include "game/combat/ShootWeaponController.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/FieldRegistration.h"

namespace game {
namespace {

const auto kType =
    engine::TypeRegistration<ShootWeaponController>("ShootWeaponController").Base<WeaponController>();
const auto kFields = engine::FieldRegistration<ShootWeaponController>()
                         .Field("m_shootBullet", &ShootWeaponController::m_shootBullet)
                         .Field("m_shootParticle", &ShootWeaponController::m_shootParticle);

} // namespace

void ShootWeaponController::OnDestroy() {
    // A shot bullet may no longer hang under the weapon, so it is destroyed explicitly, before the
    // base clean-up.
    Launcher().DestroyBullet();
    WeaponController::OnDestroy();
}

void ShootWeaponController::Setup(IHandItemOwner* parentPerson) {
    WeaponController::Setup(parentPerson);
    Launcher().Setup(parentPerson);
}

void ShootWeaponController::SwitchToColliderState() {
    WeaponController::SwitchToColliderState();
    Launcher().SwitchToColliderState();
}

engine::Transform* ShootWeaponController::StartTrajectoryDraw() {
    return Launcher().Transform();
}

void ShootWeaponController::UseWeapon() {
    Launcher().Launch(GetTransform());
}

void ShootWeaponController::ResetWeapon() {
    if (DynamicWeaponController* bullet = ShootBullet()) {
        // The bullet is put back under the weapon first, so its own reset runs with the weapon as
        // parent.
        bullet->GetTransform().SetParent(&GetTransform(), true);
        bullet->ResetWeapon();
    }
}

} // namespace game
