#pragma once

#include "game/combat/BulletLauncher.h"
#include "game/combat/WeaponController.h"

namespace game {

/// A weapon that leaves the hand: its use sends the flying copy off and hides the held one, which stays
/// hidden until its set is loaded again (its reset does nothing).
class ThrownWeaponController : public WeaponController {
public:
    void Setup(IHandItemOwner* parentPerson) override;
    void SwitchToColliderState() override;
    /// The flying copy, where the aiming line starts.
    engine::Transform* StartTrajectoryDraw() override;
    void PrepareWeapon() override {}
    void UseWeapon() override;

    DynamicWeaponController* ShootBullet() const { return m_shootBullet.Get(); }

    engine::Handle<DynamicWeaponController> m_shootBullet;
    engine::Handle<engine::ParticleSystem> m_shootParticle;

protected:
    void OnDestroy() override;

private:
    BulletLauncher Launcher() const { return {m_shootBullet, m_shootParticle}; }
};

} // namespace game
