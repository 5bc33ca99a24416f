/*
 * Limits a handle to an axis-aligned rectangle. ClampPosition measures from the centre that Setup
 * stored, so Setup must run first, and again whenever the fighter's centre should count anew.
 */
#include "game/characters/handles/SquareClamp.h"

#include "engine/core/TypeRegistry.h"
#include "engine/math/Scalar.h"
#include "engine/scene/FieldRegistration.h"

namespace game {

namespace {
const auto kType = engine::TypeRegistration<SquareClamp>("SquareClamp").Base<AbstractClamp>();
const auto kFields = engine::FieldRegistration<SquareClamp>("SquareClamp")
                         .Field("m_OxClamp", &SquareClamp::m_OxClamp)
                         .Field("m_OyClamp", &SquareClamp::m_OyClamp)
                         .Field("m_OzBonusClamp", &SquareClamp::m_OzBonusClamp)
                         .Field("m_OyBonusClamp", &SquareClamp::m_OyBonusClamp)
                         .Field("m_centerOffset", &SquareClamp::m_centerOffset)
                         .Field("m_centerBonusOffset", &SquareClamp::m_centerBonusOffset);
} // namespace

void SquareClamp::Setup(const glm::vec3& playerCenter, EMovePlane movePlane) {
    // The base runs first, so the centre written below is the one that stays.
    AbstractClamp::Setup(playerCenter, movePlane);
    // The bonus offset's x goes into world z: an offset of (2, 1) moves the centre by (0, 1, 2).
    m_startClampPosition = movePlane == EMovePlane::Fight
                               ? playerCenter + glm::vec3(m_centerOffset.x, m_centerOffset.y, 0.0f)
                               : playerCenter + glm::vec3(0.0f, m_centerBonusOffset.y, m_centerBonusOffset.x);
}

glm::vec3 SquareClamp::ClampPosition(const glm::vec3& position) {
    const glm::vec3& centre = m_startClampPosition;
    glm::vec3 clamped = position;
    if (m_movePlane == EMovePlane::Fight) {
        // With the centre at x 5 and a half size of 1, x 7 becomes 6 and x 5.5 stays. A half size
        // of 0 pins the axis to the centre.
        clamped.x = engine::Clamp(position.x, centre.x - m_OxClamp, centre.x + m_OxClamp);
        clamped.y = engine::Clamp(position.y, centre.y - m_OyClamp, centre.y + m_OyClamp);
    } else {
        clamped.z = engine::Clamp(position.z, centre.z - m_OzBonusClamp, centre.z + m_OzBonusClamp);
        clamped.y = engine::Clamp(position.y, centre.y - m_OyBonusClamp, centre.y + m_OyBonusClamp);
    }
    return clamped;
}

} // namespace game
