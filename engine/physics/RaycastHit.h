#pragma once

#include <glm/vec3.hpp>

namespace engine {

class Collider;
class Rigidbody;
class Transform;

/// Where a ray met a collider component.
struct RaycastHit {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
    Collider* collider = nullptr;
    /// The collider's body; null for a static collider.
    Rigidbody* rigidbody = nullptr;
    Transform* transform = nullptr;
};

} // namespace engine
