/*
 * Passes a weapon's setup, loosening, launch and destruction on to its bullet. Each call looks the
 * bullet up through its handle and does nothing for it when there is none, so a weapon can call
 * these without checking first.
 */
#include "game/combat/BulletLauncher.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"

namespace game {

void BulletLauncher::Setup(IHandItemOwner* owner) const {
    if (DynamicWeaponController* bullet = m_shootBullet.Get()) {
        bullet->Setup(owner);
    }
}

void BulletLauncher::SwitchToColliderState() const {
    if (DynamicWeaponController* bullet = m_shootBullet.Get()) {
        bullet->SwitchToColliderState();
    }
}

engine::Transform* BulletLauncher::Transform() const {
    DynamicWeaponController* bullet = m_shootBullet.Get();
    return bullet != nullptr ? &bullet->GetTransform() : nullptr;
}

void BulletLauncher::Launch(const engine::Transform& weapon) const {
    if (engine::ParticleSystem* particle = m_shootParticle.Get()) {
        particle->Play();
    }
    if (DynamicWeaponController* bullet = m_shootBullet.Get()) {
        // The direction comes from the weapon, not from the bullet's own rotation.
        bullet->StartFly(-weapon.Forward());
    }
}

void BulletLauncher::DestroyBullet() const {
    if (DynamicWeaponController* bullet = m_shootBullet.Get()) {
        // StartFly detaches the bullet from the weapon, so destroying the weapon's hierarchy would
        // miss a bullet in flight. The whole object goes, not just the component.
        engine::Object::Destroy(&bullet->GetGameObject());
    }
}

} // namespace game
