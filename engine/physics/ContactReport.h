#pragma once

#include "engine/physics/PhysicsHandle.h"

#include <glm/vec3.hpp>

#include <vector>

namespace engine {

/// One point where two colliders touch, seen from the collider that receives the report.
struct ContactPointRecord {
    glm::vec3 point{0.0f};
    /// Unit normal pointing from the other collider towards this one.
    glm::vec3 normal{0.0f};
    /// Negative while the colliders interpenetrate.
    float separation = 0.0f;
    ColliderId thisCollider;
    ColliderId otherCollider;
};

/// A solid contact between two colliders, seen from `collider`.
struct CollisionReport {
    ColliderId collider;
    ColliderId otherCollider;
    /// The bodies the two colliders are attached to; null for a static collider.
    BodyId body;
    BodyId otherBody;
    /// Velocity of the other body relative to this one, as they were when the step began.
    glm::vec3 relativeVelocity{0.0f};
    /// Empty in exit reports.
    std::vector<ContactPointRecord> contacts;
};

/// An overlap that involves a trigger, seen from `collider`.
struct TriggerReport {
    ColliderId collider;
    ColliderId otherCollider;
    BodyId body;
    BodyId otherBody;
};

/// Receives contact reports after each step, from both sides of every pair. Handlers may create and
/// destroy bodies and colliders; what they destroy is gone for the rest of the reports.
class ContactListener {
public:
    virtual ~ContactListener() = default;
    virtual void OnCollisionEnter(const CollisionReport&) {}
    virtual void OnCollisionStay(const CollisionReport&) {}
    virtual void OnCollisionExit(const CollisionReport&) {}
    virtual void OnTriggerEnter(const TriggerReport&) {}
    virtual void OnTriggerStay(const TriggerReport&) {}
    virtual void OnTriggerExit(const TriggerReport&) {}
};

} // namespace engine
