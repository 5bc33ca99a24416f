#pragma once

#include "engine/physics/PhysicsTypes.h"

#include <btBulletDynamicsCommon.h>
#include <glm/vec3.hpp>

namespace engine {

/// The motion rules of a dynamic body on top of Bullet's: force modes, explosions, drag, frozen axes.
class BodyMotion {
public:
    static void AddForce(btRigidBody& body, const glm::vec3& force, ForceMode mode);
    static void AddTorque(btRigidBody& body, const glm::vec3& torque, ForceMode mode);
    /// Pushes the body away from an explosion centre: full strength at the centre, none at the radius
    /// (everywhere when the radius is 0). The push points away from the centre lowered by upwardsModifier,
    /// so a positive modifier lifts what it throws.
    static void AddExplosionForce(btRigidBody& body, float force, const glm::vec3& centre, float radius,
                                  float upwardsModifier, ForceMode mode);
    /// Velocity shrinks by 1 / (1 + step * drag), the way game engines usually model drag.
    static void ApplyDrag(btRigidBody& body, float drag, float angularDrag, float step);
    static void ClampAngularVelocity(btRigidBody& body, float maxAngularVelocity);
    /// Freezes the axes the constraints name.
    static void ApplyConstraints(btRigidBody& body, RigidbodyConstraints constraints);
    static void ApplyCollisionDetection(btRigidBody& body, CollisionDetectionMode mode);
};

} // namespace engine
