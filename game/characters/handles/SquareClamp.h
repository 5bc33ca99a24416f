#pragma once

#include <glm/vec2.hpp>

#include "game/characters/handles/AbstractClamp.h"

namespace game {

/// Keeps a handle inside a rectangle about the clamp's centre, in the plane it moves in.
class SquareClamp : public AbstractClamp {
public:
    /// The base, then the centre moves by the offset of the plane.
    void Setup(const glm::vec3& playerCenter, EMovePlane movePlane) override;
    /// Each in-plane axis limited to the centre plus or minus its half size; the other axis unchanged.
    glm::vec3 ClampPosition(const glm::vec3& position) override;
    /// A rectangle does not turn.
    void RotateDummyAround(const glm::vec3&, float) override {}

    /// Half sizes along x and y in the fight plane, along z and y in the bonus plane.
    float m_OxClamp = 1.0f;
    float m_OyClamp = 1.0f;
    float m_OzBonusClamp = 1.0f;
    float m_OyBonusClamp = 1.0f;
    /// The centre's offset from the fighter's centre: (x, y) in the fight plane, (z, y) in the bonus plane.
    glm::vec2 m_centerOffset{0.0f};
    glm::vec2 m_centerBonusOffset{0.0f};
};

} // namespace game
