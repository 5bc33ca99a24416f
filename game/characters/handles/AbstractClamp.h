#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "game/characters/handles/EMovePlane.h"

namespace game {

/// Limits where a pose handle may be dragged, around a centre set from the fighter's body when the
/// posing starts.
class AbstractClamp : public engine::Behaviour {
public:
    /// Takes the fighter's centre and the plane the handle moves in; the centre is where the clamp sits.
    virtual void Setup(const glm::vec3& playerCenter, EMovePlane movePlane);
    /// The nearest allowed position to the given one.
    virtual glm::vec3 ClampPosition(const glm::vec3& position) = 0;
    /// Turns the clamp about a point by the angle in degrees (the chest bending carries the head).
    virtual void RotateDummyAround(const glm::vec3& aroundPosition, float rotationAngle) = 0;

    /// The clamp's centre.
    const glm::vec3& Center() const { return m_startClampPosition; }
    EMovePlane MovePlane() const { return m_movePlane; }

protected:
    glm::vec3 m_startClampPosition{0.0f};
    glm::vec3 m_playerCenter{0.0f};
    EMovePlane m_movePlane = EMovePlane::Fight;
};

} // namespace game
