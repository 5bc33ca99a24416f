#pragma once

#include "engine/core/FrameSystem.h"
#include "engine/physics/ContactReport.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"

#include <optional>
#include <vector>

namespace engine {

class CharacterJoint;
class Component;
struct Collision;
class Collider;
class Rigidbody;

/// The physics of the running engine (Engine::System<PhysicsSystem>()): owns the world, keeps rigid
/// body, collider and joint components in step with their transforms around every fixed step, and hands
/// the step's contacts to the components of the objects involved (the collider's object, and its rigid
/// body's object when that is another one). A kind of report that no component there hears (each fell
/// through to the default callback) is no longer made for that collider until the components change.
/// Objects whose bodies sink below the world's kill height are deactivated.
class PhysicsSystem final : public FrameSystem, private ContactListener {
public:
    PhysicsSystem();
    ~PhysicsSystem() override;

    /// Late among systems, so moves made by earlier fixed-step systems (tweens) are simulated in the step.
    int Order() const override { return 1000; }
    /// Transforms into the world, one step of the scaled fixed step, poses back into the transforms,
    /// then contact reports.
    void FixedUpdate(const Time& time) override;

    PhysicsWorld& World() { return m_world; }

    /// Queries in component terms; transforms moved since the last step are taken into account.
    std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                      float maxDistance = PhysicsWorld::kInfinity,
                                      std::uint32_t layerMask = kAllLayers, bool hitTriggers = true);
    /// Nearest first.
    std::vector<RaycastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                       float maxDistance = PhysicsWorld::kInfinity,
                                       std::uint32_t layerMask = kAllLayers, bool hitTriggers = true);
    std::vector<Collider*> OverlapSphere(const glm::vec3& centre, float radius,
                                         std::uint32_t layerMask = kAllLayers, bool hitTriggers = true);

    // Component side: called by the components as they are enabled and disabled.
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(CharacterJoint& joint);
    void Remove(CharacterJoint& joint);

private:
    void SyncToWorld();
    void SyncBodies();
    void SyncCollider(Collider& collider);
    void SyncColliderPose(Collider& collider, Rigidbody* carrier);
    void SyncJoint(CharacterJoint& joint);
    void SyncFromWorld();
    /// The enabled rigid body that carries a collider: the nearest on its object or above it.
    Rigidbody* CarrierOf(const Collider& collider) const;
    RaycastHit ToHit(const RaycastRecord& record) const;
    static Collider* ColliderFor(const PhysicsWorld& world, ColliderId id);

    /// Hands a report to the components that hear about the receiving collider.
    void DeliverCollision(const CollisionReport& report, const char* place, ContactEvents stage,
                          void (Component::*method)(const Collision&));
    void DeliverTrigger(const TriggerReport& report, const char* place, ContactEvents stage,
                        void (Component::*method)(Collider&));
    /// Nobody on the collider's objects heard the report: the world stops making that kind for it.
    void StopUnheard(ColliderId collider, ContactEvents stage);
    /// Bodies that sank below the world's kill height are taken out: their objects are deactivated.
    void TakeOutFallen();

    void OnCollisionEnter(const CollisionReport& report) override;
    void OnCollisionStay(const CollisionReport& report) override;
    void OnCollisionExit(const CollisionReport& report) override;
    void OnTriggerEnter(const TriggerReport& report) override;
    void OnTriggerStay(const TriggerReport& report) override;
    void OnTriggerExit(const TriggerReport& report) override;

    PhysicsWorld m_world;
    std::vector<Rigidbody*> m_bodies;
    std::vector<Collider*> m_colliders;
    std::vector<CharacterJoint*> m_joints;
    /// A rigid body came or went: colliders may have changed carrier.
    bool m_carriersDirty = false;
};

} // namespace engine
