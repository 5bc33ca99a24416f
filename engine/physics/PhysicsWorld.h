#pragma once

#include "engine/core/FrameSystem.h"
#include "engine/physics/BodySettings.h"
#include "engine/physics/CharacterJointSettings.h"
#include "engine/physics/ColliderSettings.h"
#include "engine/physics/ContactReport.h"
#include "engine/physics/PhysicsHandle.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/RaycastRecord.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class PhysicsScene;
class Time;

/// The rigid-body simulation: bodies, colliders, joints, layers, queries and contact reports.
/// It advances one fixed step at a time, exactly one Bullet step each, so equal inputs give equal runs.
/// Calls with a stale or null handle log an error naming the call and do nothing (getters return defaults).
/// Changes to colliders and bodies take effect at the next step or query.
class PhysicsWorld final : public FrameSystem {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// Late among systems, so what tweens and other systems move in the fixed step is simulated in it.
    int Order() const override { return 1000; }
    /// Steps by the fixed step of the time, so a scaled fixed step slows the simulation down.
    void FixedUpdate(const Time& time) override;
    /// Advances the simulation by exactly `seconds`, runs `beforeReports` (where the caller copies the new
    /// poses out), then delivers the contact reports of the step.
    void Step(float seconds, const std::function<void()>& beforeReports = {});

    glm::vec3 Gravity() const;
    void SetGravity(const glm::vec3& gravity);
    /// Not owned; null stops the reports.
    void SetContactListener(ContactListener* listener);

    /// Solver passes per step (10 by default); fewer are cheaper and let stacks sag a little.
    int SolverIterations() const;
    void SetSolverIterations(int iterations);
    /// Dynamic bodies whose origin sinks below this height are taken out of the simulation (they stop,
    /// frozen where they are) so nothing falls for ever; minus infinity, the default, takes nothing out.
    float KillHeight() const;
    void SetKillHeight(float height);
    /// The bodies the last step took out below the kill height.
    const std::vector<BodyId>& FallenBodies() const;
    /// The bodies the last step moved: awake dynamic ones, and any placed by a call since the step before.
    const std::vector<BodyId>& MovedBodies() const;

    /// Stops (or restores) contacts between two layers, triggers included.
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;

    // Bodies.
    BodyId CreateBody(const BodySettings& settings = {});
    /// The body's joints go with it; its colliders stay behind as static colliders where they were.
    void DestroyBody(BodyId body);
    bool IsValid(BodyId body) const;
    std::vector<ColliderId> CollidersOf(BodyId body) const;

    glm::vec3 Position(BodyId body) const;
    glm::quat Rotation(BodyId body) const;
    /// Teleports: no velocity is inferred.
    void SetPosition(BodyId body, const glm::vec3& position);
    void SetRotation(BodyId body, const glm::quat& rotation);
    /// A kinematic body reaches the pose during the next step, pushing what is in the way;
    /// a dynamic body is teleported.
    void MovePosition(BodyId body, const glm::vec3& position);
    void MoveRotation(BodyId body, const glm::quat& rotation);

    glm::vec3 Velocity(BodyId body) const;
    void SetVelocity(BodyId body, const glm::vec3& velocity);
    glm::vec3 AngularVelocity(BodyId body) const;
    void SetAngularVelocity(BodyId body, const glm::vec3& angularVelocity);

    float Mass(BodyId body) const;
    void SetMass(BodyId body, float mass);
    bool UseGravity(BodyId body) const;
    void SetUseGravity(BodyId body, bool useGravity);
    bool IsKinematic(BodyId body) const;
    void SetKinematic(BodyId body, bool isKinematic);
    RigidbodyConstraints Constraints(BodyId body) const;
    /// Also stops the motion the body already has along or about the frozen axes.
    void SetConstraints(BodyId body, RigidbodyConstraints constraints);
    float Drag(BodyId body) const;
    void SetDrag(BodyId body, float drag);
    float AngularDrag(BodyId body) const;
    void SetAngularDrag(BodyId body, float angularDrag);
    float MaxAngularVelocity(BodyId body) const;
    void SetMaxAngularVelocity(BodyId body, float maxAngularVelocity);
    CollisionDetectionMode CollisionDetection(BodyId body) const;
    void SetCollisionDetection(BodyId body, CollisionDetectionMode mode);

    /// Forces move dynamic bodies only and wake them.
    void AddForce(BodyId body, const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(BodyId body, const glm::vec3& torque, ForceMode mode = ForceMode::Force);
    /// Full force at the centre falling to none at the radius (everywhere when the radius is 0), pushing away
    /// from the centre lowered by upwardsModifier; applied at the body's centre.
    void AddExplosionForce(BodyId body, float force, const glm::vec3& centre, float radius,
                           float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Force);

    bool IsSleeping(BodyId body) const;
    void WakeUp(BodyId body);
    /// Stops the body and lets it sleep until something touches or moves it.
    void Sleep(BodyId body);
    SleepThresholds GetSleepThresholds(BodyId body) const;
    void SetSleepThresholds(BodyId body, const SleepThresholds& thresholds);
    void* BodyUserData(BodyId body) const;
    void SetBodyUserData(BodyId body, void* userData);

    // Colliders.
    /// Null (with an error logged) when the shape cannot be built or the body is not valid.
    ColliderId CreateCollider(const ColliderSettings& settings);
    void DestroyCollider(ColliderId collider);
    bool IsValid(ColliderId collider) const;
    /// A copy of everything the collider is made of.
    ColliderSettings Settings(ColliderId collider) const;
    BodyId AttachedBody(ColliderId collider) const;
    bool IsTrigger(ColliderId collider) const;
    bool IsEnabled(ColliderId collider) const;
    int Layer(ColliderId collider) const;
    const std::string& Tag(ColliderId collider) const;
    void* UserData(ColliderId collider) const;

    /// Resizes or reshapes; an unusable shape is logged and the old one kept.
    void SetShape(ColliderId collider, const ColliderShape& shape);
    void SetCentre(ColliderId collider, const glm::vec3& centre);
    void SetScale(ColliderId collider, const glm::vec3& scale);
    /// World pose for a static collider, pose relative to the body for an attached one.
    void SetPose(ColliderId collider, const glm::vec3& position, const glm::quat& rotation);
    /// Moves the collider onto a body (pose relative to it) or, with a null body, into the world as static.
    void AttachCollider(ColliderId collider, BodyId body, const glm::vec3& position,
                        const glm::quat& rotation);
    void SetTrigger(ColliderId collider, bool isTrigger);
    /// A disabled collider takes part in nothing; its contacts end without exit reports.
    void SetEnabled(ColliderId collider, bool enabled);
    void SetLayer(ColliderId collider, int layer);
    void SetTag(ColliderId collider, std::string tag);
    void SetUserData(ColliderId collider, void* userData);
    PhysicsMaterial Material(ColliderId collider) const;
    void SetMaterial(ColliderId collider, const PhysicsMaterial& material);
    ContactEvents Reports(ColliderId collider) const;
    /// Which reports the collider receives; a pair neither side wants reports of is not tracked at all.
    void SetReports(ColliderId collider, ContactEvents reports);
    /// The collider's frame (pose, before the centre offset) in world space.
    glm::vec3 WorldPosition(ColliderId collider) const;
    glm::quat WorldRotation(ColliderId collider) const;

    // Joints.
    /// Null (with an error logged) when the bodies are not valid or are the same body.
    JointId CreateCharacterJoint(const CharacterJointSettings& settings);
    void DestroyJoint(JointId joint);
    bool IsValid(JointId joint) const;

    // Queries; the direction need not be normalised.
    std::optional<RaycastRecord> Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                         float maxDistance = kInfinity, std::uint32_t layerMask = kAllLayers,
                                         bool hitTriggers = true);
    /// Every hit along the ray, nearest first.
    std::vector<RaycastRecord> RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                          float maxDistance = kInfinity, std::uint32_t layerMask = kAllLayers,
                                          bool hitTriggers = true);
    std::vector<ColliderId> SphereOverlap(const glm::vec3& centre, float radius,
                                          std::uint32_t layerMask = kAllLayers, bool hitTriggers = true);

private:
    std::unique_ptr<PhysicsScene> m_scene;
};

} // namespace engine
