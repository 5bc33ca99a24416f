#pragma once

#include <glm/vec3.hpp>

namespace techart {

/// Keeps an anchor's two tangents collinear.
struct TangentMirror {
    /// The partner tangent point moved so it keeps its distance from the anchor and points away from
    /// the other tangent point.
    static glm::vec3 Opposite(const glm::vec3& partner, const glm::vec3& anchor, const glm::vec3& other);
};

} // namespace techart
