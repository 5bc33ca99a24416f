#pragma once

#include "game/combat/BulletLauncher.h"
#include "game/combat/WeaponController.h"

namespace game {

/// A gun-like weapon: its use shoots the bullet child; its reset brings the bullet back under it.
class ShootWeaponController : public WeaponController {
public:
    void Setup(IHandItemOwner* parentPerson) override;
    void SwitchToColliderState() override;
    /// The bullet, where the aiming line starts.
    engine::Transform* StartTrajectoryDraw() override;
    void UseWeapon() override;
    void ResetWeapon() override;

    DynamicWeaponController* ShootBullet() const { return m_shootBullet.Get(); }

    engine::Handle<DynamicWeaponController> m_shootBullet;
    engine::Handle<engine::ParticleSystem> m_shootParticle;

protected:
    void OnDestroy() override;

private:
    BulletLauncher Launcher() const { return {m_shootBullet, m_shootParticle}; }
};

} // namespace game
