#pragma once

#include <glm/vec3.hpp>

#include <cstddef>
#include <vector>

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

/// One point where two colliders touch, seen from the collider whose object receives the report.
struct ContactPoint {
    glm::vec3 point{0.0f};
    /// Unit normal pointing from the other collider towards this one.
    glm::vec3 normal{0.0f};
    /// Negative while the colliders interpenetrate.
    float separation = 0.0f;
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

/// A solid contact as a component receives it; `collider` and the fields after it are the other side.
struct Collision {
    Collider* collider = nullptr;
    /// The other collider's body; null for a static collider.
    Rigidbody* rigidbody = nullptr;
    GameObject* gameObject = nullptr;
    Transform* transform = nullptr;
    /// Velocity of the other side relative to this one, as they were when the step began.
    glm::vec3 relativeVelocity{0.0f};
    /// Empty in exit reports.
    std::vector<ContactPoint> contacts;

    std::size_t ContactCount() const { return contacts.size(); }
};

} // namespace engine
