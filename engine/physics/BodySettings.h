#pragma once

#include "engine/physics/PhysicsTypes.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

/// The starting state of a rigid body; every field can be changed later through the world.
struct BodySettings {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    /// Kilograms; must be positive.
    float mass = 1.0f;
    bool useGravity = true;
    /// Kinematic bodies follow the poses they are given and push dynamic ones; forces do not move them.
    bool isKinematic = false;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;
    /// Linear drag: velocity shrinks by 1 / (1 + step * drag) every step.
    float drag = 0.0f;
    float angularDrag = 0.05f;
    /// Radians per second; faster spins are clamped.
    float maxAngularVelocity = 50.0f;
    CollisionDetectionMode collisionDetection = CollisionDetectionMode::Discrete;
    glm::vec3 velocity{0.0f};
    glm::vec3 angularVelocity{0.0f};
    SleepThresholds sleep;
    /// Not owned; handed back with the bodies a step moved, so callers find their own object.
    void* userData = nullptr;
};

} // namespace engine
