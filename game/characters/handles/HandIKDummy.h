#pragma once

#include "game/characters/handles/AvatarIKDummy.h"

namespace game {

/// A hand handle: it can be bound to a weapon grip (the other hand holding a one-item weapon) and
/// carries the handle of the weapon held in this hand.
class HandIKDummy : public AvatarIKDummy {
public:
    /// The base, then the weapon handle switches off.
    void AttachTo(engine::Transform* attachPoint) override;
    /// No goal while bound, below full weight, when the owner is in the air.
    void ActionWithAnimator(engine::Animator& animator) override;
    /// Ignored while bound. A release puts the weapon handle under the hand when the hand stays near its
    /// rest point, else under the hand's parent, and lets the weapon handle go.
    void OnSelect(bool isSelect) override;
    /// The base, then the weapon handle goes back under the hand.
    void OnMoveAnimatedComplete() override;

    AvatarIKDummy* WeaponDummy() const { return m_weaponDummy.Get(); }

    /// The handle of the weapon held in this hand, or none.
    engine::Handle<AvatarIKDummy> m_weaponDummy;

protected:
    /// Bound: eases towards the attach point by the IK weight each frame; else as a limb handle.
    void Update() override;
};

} // namespace game
