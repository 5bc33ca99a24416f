/*
 * Applies forces, torques, drag, spin limits, frozen axes and continuous collision settings to a
 * Bullet body. The functions keep no state of their own; everything is read from and written to
 * the body. They depend on each other through it: the factors set by ApplyConstraints are what the
 * force functions later respect.
 */
#include "engine/physics/BodyMotion.h"

#include "engine/physics/BulletMath.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace engine {

void BodyMotion::AddForce(btRigidBody& body, const glm::vec3& force, ForceMode mode) {
    const btVector3 value = ToBullet(force);
    switch (mode) {
    case ForceMode::Force:
        body.applyCentralForce(value);
        break;
    case ForceMode::Acceleration:
        if (body.getInvMass() > 0.0f) {
            // Multiplies by the mass, which Bullet divides out again: at mass 4, an acceleration
            // of 2 becomes a force of 8. Bodies with zero inverse mass cannot be moved and are
            // skipped.
            body.applyCentralForce(value / body.getInvMass());
        }
        break;
    case ForceMode::Impulse:
        body.applyCentralImpulse(value);
        break;
    case ForceMode::VelocityChange:
        // Setting a velocity bypasses the linear factor that Bullet applies to forces and
        // impulses, so it is applied by hand to keep frozen axes still.
        body.setLinearVelocity(body.getLinearVelocity() + value * body.getLinearFactor());
        break;
    }
    // A sleeping body would not respond to the push until something else woke it.
    body.activate();
}

void BodyMotion::AddTorque(btRigidBody& body, const glm::vec3& torque, ForceMode mode) {
    const btVector3 value = ToBullet(torque);
    switch (mode) {
    case ForceMode::Force:
        body.applyTorque(value);
        break;
    case ForceMode::Acceleration:
        // Inverting the inverse tensor gives the inertia in world axes, the counterpart of
        // multiplying by mass.
        body.applyTorque(body.getInvInertiaTensorWorld().inverse() * value);
        break;
    case ForceMode::Impulse:
        body.applyTorqueImpulse(value);
        break;
    case ForceMode::VelocityChange:
        body.setAngularVelocity(body.getAngularVelocity() + value * body.getAngularFactor());
        break;
    }
    body.activate();
}

void BodyMotion::AddExplosionForce(btRigidBody& body, float force, const glm::vec3& centre, float radius,
                                   float upwardsModifier, ForceMode mode) {
    const glm::vec3 position = FromBullet(body.getCenterOfMassPosition());
    const float distance = glm::length(position - centre);
    // Leaving here also lets sleeping bodies out of reach stay asleep.
    if (radius > 0.0f && distance >= radius) {
        return;
    }
    // With radius 10 and distance 4, a force of 100 arrives as 60. The distance is to the real
    // centre, so upwardsModifier alters the direction but not the strength.
    const float falloff = radius > 0.0f ? 1.0f - distance / radius : 1.0f;
    const glm::vec3 away = position - (centre - glm::vec3(0.0f, upwardsModifier, 0.0f));
    const float awayLength = glm::length(away);
    // A body right at the lowered centre has no direction away from it and is thrown straight up.
    const glm::vec3 direction = awayLength > 1e-6f ? away / awayLength : glm::vec3(0.0f, 1.0f, 0.0f);
    AddForce(body, direction * (force * falloff), mode);
}

void BodyMotion::ApplyDrag(btRigidBody& body, float drag, float angularDrag, float step) {
    if (drag > 0.0f) {
        // Drag 2 with a step of 0.02 divides by 1.04. Dividing means that even huge drag only
        // brings the velocity near zero and never reverses it.
        body.setLinearVelocity(body.getLinearVelocity() / (1.0f + step * drag));
    }
    if (angularDrag > 0.0f) {
        body.setAngularVelocity(body.getAngularVelocity() / (1.0f + step * angularDrag));
    }
}

void BodyMotion::ClampAngularVelocity(btRigidBody& body, float maxAngularVelocity) {
    const btVector3 spin = body.getAngularVelocity();
    const float speed = spin.length();
    // A negative limit acts as 0 and stops the spin; the second test avoids dividing by zero for a
    // body at rest.
    if (speed > maxAngularVelocity && speed > 0.0f) {
        body.setAngularVelocity(spin * (std::max(maxAngularVelocity, 0.0f) / speed));
    }
}

void BodyMotion::ApplyConstraints(btRigidBody& body, RigidbodyConstraints constraints) {
    auto factor = [constraints](RigidbodyConstraints flag) {
        return HasFlag(constraints, flag) ? 0.0f : 1.0f;
    };
    body.setLinearFactor(btVector3(factor(RigidbodyConstraints::FreezePositionX),
                                   factor(RigidbodyConstraints::FreezePositionY),
                                   factor(RigidbodyConstraints::FreezePositionZ)));
    body.setAngularFactor(btVector3(factor(RigidbodyConstraints::FreezeRotationX),
                                    factor(RigidbodyConstraints::FreezeRotationY),
                                    factor(RigidbodyConstraints::FreezeRotationZ)));
}

void BodyMotion::ApplyCollisionDetection(btRigidBody& body, CollisionDetectionMode mode) {
    if (mode == CollisionDetectionMode::Discrete || !body.getCollisionShape()) {
        // A threshold of 0 turns Bullet's continuous detection off.
        body.setCcdMotionThreshold(0.0f);
        body.setCcdSweptSphereRadius(0.0f);
        return;
    }
    // Sweep a sphere that fits inside the body, once it moves more than that sphere's radius in a step.
    btVector3 low;
    btVector3 high;
    // The identity transform gives the shape's own box, independent of how the body is turned now.
    body.getCollisionShape()->getAabb(btTransform::getIdentity(), low, high);
    const btVector3 half = (high - low) * 0.5f;
    // A 1 x 2 x 0.4 box gives 0.2, and a swept radius of 0.18. The floor keeps flat shapes from
    // reaching 0, which would switch the sweep off.
    const float inner = std::max(std::min({half.x(), half.y(), half.z()}), 1e-3f);
    body.setCcdMotionThreshold(inner);
    body.setCcdSweptSphereRadius(inner * 0.9f);
}

} // namespace engine
