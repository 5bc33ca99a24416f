#pragma once

#include "engine/physics/PhysicsHandle.h"

#include <glm/vec3.hpp>

namespace engine {

/// Where a ray met a collider.
struct RaycastRecord {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    /// Along the ray from its origin.
    float distance = 0.0f;
    ColliderId collider;
    /// The collider's body; null for a static collider.
    BodyId body;
};

} // namespace engine
