/*
 * Holds a handle on a circle by reducing its position to one angle around the centre and
 * rebuilding the point from that angle and the radius. ClampPosition stores the angle, and
 * RotateDummyAround reuses it to carry both the circle and the handle around another point.
 */
#include "game/characters/handles/CircleClamp.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Axes.h"
#include "engine/math/Rotation.h"
#include "engine/math/Scalar.h"
#include "engine/math/Vector.h"
#include "engine/scene/FieldRegistration.h"

namespace game {

namespace {
const auto kType = engine::TypeRegistration<CircleClamp>("CircleClamp").Base<AbstractClamp>();
const auto kFields = engine::FieldRegistration<CircleClamp>("CircleClamp")
                         .Field("m_clampRadius", &CircleClamp::m_clampRadius)
                         .Field("m_clampOffset", &CircleClamp::m_clampOffset)
                         .Field("m_referenceVector", &CircleClamp::m_referenceVector);
} // namespace

glm::vec3 CircleClamp::ClampPosition(const glm::vec3& position) {
    const glm::vec3& centre = m_startClampPosition;
    const glm::vec3 direction =
        engine::ProjectOnPlane(engine::NormalizeSafe(position - centre), engine::kForward);
    // A zero direction has no angle: keep the handle where it last sat on the circle.
    if (glm::dot(direction, direction) > 1e-10f) {
        m_angle = engine::SignedAngle(direction, m_referenceVector, engine::kForward);
    }
    // Sine on x and cosine on y put 0 degrees straight up and 90 at +x: centre (1, 1), radius 1
    // and a position at (3, 1) give 90 degrees and the point (2, 1).
    const float radians = m_angle * engine::kDeg2Rad;
    return {centre.x + m_clampRadius * std::sin(radians), centre.y + m_clampRadius * std::cos(radians),
            position.z};
}

void CircleClamp::RotateDummyAround(const glm::vec3& aroundPosition, float rotationAngle) {
    // Read before the centre is overwritten. The rotation counts from straight up and m_angle
    // stays as it was, so repeating a call does not add up.
    const float distance = glm::length(m_startClampPosition - aroundPosition);
    m_startClampPosition =
        aroundPosition + engine::AngleAxis(rotationAngle, engine::kBack) * (engine::kUp * distance);
    const float radians = (m_angle + rotationAngle) * engine::kDeg2Rad;
    const glm::vec3 own = GetTransform().Position();
    GetTransform().SetPosition({m_startClampPosition.x + m_clampRadius * std::sin(radians),
                                m_startClampPosition.y + m_clampRadius * std::cos(radians), own.z});
}

} // namespace game
