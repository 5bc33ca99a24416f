#pragma once

#include "engine/core/Handle.h"
#include "game/combat/DynamicWeaponController.h"

namespace engine {
class ParticleSystem;
}

namespace game {

/// What guns, bows and thrown weapons do with their flying child: bind it to the same owner, loosen it
/// with them, launch it along their negative forward axis and destroy it with them. A view over the
/// weapon's own two fields.
struct BulletLauncher {
    engine::Handle<DynamicWeaponController> m_shootBullet;
    engine::Handle<engine::ParticleSystem> m_shootParticle;

    void Setup(IHandItemOwner* owner) const;
    void SwitchToColliderState() const;
    /// The bullet's transform, or null without one.
    engine::Transform* Transform() const;
    /// Plays the launch effect and sends the bullet off along the weapon's negative forward axis.
    void Launch(const engine::Transform& weapon) const;
    void DestroyBullet() const;
};

} // namespace game
