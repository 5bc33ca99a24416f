#pragma once

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/combat/WeaponController.h"

#include <glm/gtc/quaternion.hpp>

namespace game {

/// A flying weapon or bullet: it waits under its weapon, flies from the scene root along a direction for
/// m_flyDistance over m_flyDuration, then disappears until its weapon resets it.
class DynamicWeaponController : public WeaponController {
public:
    /// Sends it flying along the direction (a vector of any length; the distance is m_flyDistance).
    void StartFly(const glm::vec3& direction);
    /// Stops the flight first.
    void DestroyItem(engine::ParticleSystem* overrideFX, const glm::vec3& globalFXPosition) override;
    using BaseHandItem::DestroyItem;
    /// Back under its weapon's pose: flight stopped, shown again, local pose of the start restored.
    void ResetWeapon() override;

    float m_flyDistance = 3.0f;
    float m_flyDuration = 1.0f;
    engine::Ease m_ease = engine::Ease::Linear;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void KillFlight();

    engine::Tween m_tween;
    glm::vec3 m_startLocalPosition{0.0f};
    glm::quat m_startLocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

} // namespace game
