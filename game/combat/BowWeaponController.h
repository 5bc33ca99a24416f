#pragma once

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/combat/ShootWeaponController.h"

namespace game {

/// A bow: a shooting weapon whose string (a three-point line, the middle point the nock) is drawn back to
/// the second hand and snaps forward when it shoots.
class BowWeaponController : public ShootWeaponController {
public:
    void Setup(IHandItemOwner* parentPerson) override;
    void UseWeapon() override;
    void ResetWeapon() override;

    engine::LineRenderer* LineRenderer() const { return m_lineRenderer.Get(); }

    engine::Handle<engine::LineRenderer> m_lineRenderer;
    float m_resetDuration = 0.2f;
    engine::Ease m_resetEase = engine::Ease::Linear;

protected:
    void OnDestroy() override;

private:
    /// The nock takes the hand handle's depth in the string's space.
    void FitString() const;

    engine::Tween m_tween;
};

} // namespace game
