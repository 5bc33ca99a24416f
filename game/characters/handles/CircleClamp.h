#pragma once

#include "game/characters/handles/AbstractClamp.h"

namespace game {

/// Keeps a handle on a circle about the clamp's centre, in the fight plane: the handle's direction
/// from the centre picks the angle, the radius is fixed.
class CircleClamp : public AbstractClamp {
public:
    /// The point of the circle in the direction of the position (its depth kept). A position with no
    /// direction in the plane (on the centre, or straight in front of it) keeps the last angle.
    glm::vec3 ClampPosition(const glm::vec3& position) override;
    void RotateDummyAround(const glm::vec3& aroundPosition, float rotationAngle) override;

    /// Degrees from the reference direction to the handle, as of the last clamp.
    float Angle() const { return m_angle; }

    float m_clampRadius = 1.0f;
    /// Kept for the templates; no operation reads it.
    glm::vec3 m_clampOffset{0.0f};
    /// The direction of angle 0.
    glm::vec3 m_referenceVector{0.0f, 1.0f, 0.0f};
    float m_angle = 0.0f;
};

} // namespace game
