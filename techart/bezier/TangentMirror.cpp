/*
 * Computes where a tangent point lands when its opposite one moves.
 */
#include "techart/bezier/TangentMirror.h"

#include <glm/geometric.hpp>

#include "engine/math/Vector.h"

namespace techart {

glm::vec3 TangentMirror::Opposite(const glm::vec3& partner, const glm::vec3& anchor, const glm::vec3& other) {
    // Anchor (0,0,0), partner 2 away, other (3,0,0): the result is (-2,0,0).
    return anchor + glm::distance(partner, anchor) * engine::NormalizeSafe(anchor - other);
}

} // namespace techart
