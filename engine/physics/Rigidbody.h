#pragma once

#include "engine/core/Component.h"
#include "engine/physics/BodySettings.h"
#include "engine/physics/PhysicsHandle.h"

#include <cstdint>

namespace engine {

class PhysicsSystem;
class PhysicsWorld;

/// Puts its object under physics: a body in the running engine's physics world while the object is
/// active, carrying the colliders on the object and below it (down to the next rigid body).
/// Settings are kept while there is no body and applied when it is made.
class Rigidbody final : public Component {
public:
    float Mass() const { return m_settings.mass; }
    void SetMass(float mass);
    bool UseGravity() const { return m_settings.useGravity; }
    void SetUseGravity(bool useGravity);
    bool IsKinematic() const { return m_settings.isKinematic; }
    void SetKinematic(bool isKinematic);
    RigidbodyConstraints Constraints() const { return m_settings.constraints; }
    void SetConstraints(RigidbodyConstraints constraints);
    float Drag() const { return m_settings.drag; }
    void SetDrag(float drag);
    float AngularDrag() const { return m_settings.angularDrag; }
    void SetAngularDrag(float angularDrag);
    float MaxAngularVelocity() const { return m_settings.maxAngularVelocity; }
    void SetMaxAngularVelocity(float maxAngularVelocity);
    CollisionDetectionMode CollisionDetection() const { return m_settings.collisionDetection; }
    void SetCollisionDetection(CollisionDetectionMode mode);

    const engine::SleepThresholds& SleepThresholds() const { return m_settings.sleep; }
    void SetSleepThresholds(const engine::SleepThresholds& thresholds);

    glm::vec3 Velocity() const;
    void SetVelocity(const glm::vec3& velocity);
    glm::vec3 AngularVelocity() const;
    void SetAngularVelocity(const glm::vec3& angularVelocity);

    /// The body's pose; the transform follows it after each step.
    glm::vec3 Position() const;
    glm::quat Rotation() const;
    /// Teleports the body and its transform.
    void SetPosition(const glm::vec3& position);
    void SetRotation(const glm::quat& rotation);
    /// Kinematic bodies get there during the next step, pushing what is in the way.
    void MovePosition(const glm::vec3& position);
    void MoveRotation(const glm::quat& rotation);

    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
    void AddExplosionForce(float force, const glm::vec3& centre, float radius, float upwardsModifier = 0.0f,
                           ForceMode mode = ForceMode::Force);
    bool IsSleeping() const;
    void WakeUp();
    void Sleep();

    /// The body in the world; null while the object is inactive.
    BodyId Body() const { return m_body; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsSystem;

    /// The world holding the body; null while there is none.
    PhysicsWorld* BodyWorld() const;

    /// The system while a body exists.
    PhysicsSystem* m_system = nullptr;
    BodySettings m_settings;
    BodyId m_body;
    /// The pose last exchanged with the transform, to see which side moved.
    glm::vec3 m_syncedPosition{0.0f};
    glm::quat m_syncedRotation{1.0f, 0.0f, 0.0f, 0.0f};
    /// Stands for the transforms that placed it at the last exchange; unchanged means nothing moved it.
    std::uint64_t m_syncedPoseKey = 0;
};

} // namespace engine
