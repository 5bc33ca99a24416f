#pragma once

#include "game/combat/BaseHandItem.h"

namespace engine {
class LineRenderer;
}

namespace game {

class IFightLevel;

/// A held weapon: on a trigger contact in the fight it breaks or is broken by the other side's weapons
/// (the contact tables), and on a solid contact with an invulnerable body part it breaks. It can draw the
/// aiming line along its negative forward axis, where its bullet flies.
class WeaponController : public BaseHandItem {
public:
    /// Where the aiming line starts: the weapon itself.
    virtual engine::Transform* StartTrajectoryDraw();
    virtual void PrepareWeapon() {}
    virtual void UseWeapon() {}
    virtual void ResetWeapon() {}

    /// Shows the aiming line, m_trajectoryDrawDistance long.
    void DrawTrajectory();
    /// The second hand's IK handle on the weapon, or null.
    engine::Transform* HandDummy() const { return m_handDummy.Get(); }
    /// Whether it still counts in fights: held under a parent, or flying.
    bool IsArmed() const;

    engine::Handle<engine::Transform> m_handDummy;
    engine::Handle<engine::LineRenderer> m_trajectoryLine;
    float m_trajectoryDrawDistance = 2.0f;

protected:
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    /// The fight level now shown, remembered; null outside one.
    IFightLevel* FightLevel();

    engine::Handle<engine::Component> m_fightLevelInfo;
};

} // namespace game
