/*
 * Brings a model's vertices into the blade's local space and tracks how far the near ones reach to
 * either side of x = 0.
 */
#include "techart/geometry/DepthIntersection.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"

namespace techart {

bool DepthIntersection::Intersect(const engine::Transform& intersectionTransform,
                                  const engine::Transform& modelTransform, const engine::Mesh& mesh,
                                  float requiredDepth, float maxDistance) {
    const glm::mat4 toBlade =
        intersectionTransform.WorldToLocalMatrix() * modelTransform.LocalToWorldMatrix();
    // Both start at 0, so with a requiredDepth of 0 or more, vertices on one side alone cannot
    // pass.
    float low = 0.0f;
    float high = 0.0f;
    for (const glm::vec3& vertex : mesh.Vertices()) {
        const glm::vec3 local(toBlade * glm::vec4(vertex, 1.0f));
        if (glm::length(local) > maxDistance) {
            continue;
        }
        low = std::min(low, local.x);
        high = std::max(high, local.x);
        // With a depth of 0.1, vertices at x = -0.2 and 0.3 are enough to stop early.
        if (low < -requiredDepth && high > requiredDepth) {
            return true;
        }
    }
    return false;
}

} // namespace techart
