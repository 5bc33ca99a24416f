#pragma once

#include "engine/physics/CharacterJointSettings.h"
#include "engine/physics/ContactFilter.h"
#include "engine/physics/ContactReport.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/PhysicsQueries.h"
#include "engine/physics/PhysicsRegistry.h"

#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>

#include <functional>
#include <limits>
#include <vector>

namespace engine {

/// The Bullet side of a PhysicsWorld: turns records into Bullet objects when they change, steps the
/// simulation and delivers the step's contact reports. Removal asked for during delivery waits until
/// the reports are through.
class PhysicsScene {
public:
    PhysicsScene();
    ~PhysicsScene();
    PhysicsScene(const PhysicsScene&) = delete;
    PhysicsScene& operator=(const PhysicsScene&) = delete;

    PhysicsRegistry& Registry() { return m_registry; }
    btDiscreteDynamicsWorld& World() { return m_world; }
    /// Brings Bullet up to date and returns the queries over it.
    const PhysicsQueries& Queries();

    void Step(float seconds, const std::function<void()>& beforeReports);
    bool IsStepping() const { return m_stepping || m_deliveryDepth > 0; }
    void SetListener(ContactListener* listener) { m_listener = listener; }
    void SetGravity(const btVector3& gravity);

    /// The collider or body is rebuilt in Bullet before the next step or query.
    void MarkDirty(ColliderId id);
    void MarkDirty(BodyId id);
    /// Every object that can collide as one of the layers is refiltered.
    void MarkLayersDirty(std::uint32_t layers);
    /// Takes the body out of Bullet until it is rebuilt, so no Bullet object refers to its old shapes.
    void PullBody(BodyId id);
    /// Mass, frozen axes, collision detection and gravity from the record's settings.
    void ConfigureBody(BodyRecord& record);
    void ApplyMass(BodyRecord& record);
    void ApplyGravity(BodyRecord& record);
    /// Friction, rolling friction and bounciness onto the Bullet object that carries the collider's surface.
    void ApplyMaterial(const ColliderRecord& collider);

    float KillHeight() const { return m_killHeight; }
    void SetKillHeight(float height) { m_killHeight = height; }
    const std::vector<BodyId>& FallenBodies() const { return m_fallen; }
    const std::vector<BodyId>& MovedBodies() const { return m_moved; }

    void RemoveCollider(ColliderId id);
    void RemoveBody(BodyId id);
    void RemoveJoint(JointId id);

    /// A cone-twist constraint holding the bodies in their current relative pose; a null connected body
    /// pins the joint to the world.
    std::unique_ptr<btConeTwistConstraint> MakeConeTwist(BodyRecord& body, BodyRecord* connected,
                                                         const CharacterJointSettings& settings) const;

    /// World transform of a collider's own frame, before its centre offset.
    btTransform FrameTransform(const ColliderRecord& collider) const;

private:
    enum class Stage { Enter, Stay, Exit };

    void Flush();
    void RebuildCollider(ColliderId id);
    void RebuildBody(BodyId id);
    void AddOwnObject(ColliderRecord& collider, ColliderId id);
    btCollisionShape* BuildBodyShape(BodyRecord& record);
    void SyncAttachedTriggers();
    void PrepareBodies(float seconds);
    void FinishBodies(float seconds);
    void Deliver();
    void DeliverPair(const TrackedPair& pair, Stage stage);
    static ContactEvents ReportFlag(bool isTrigger, Stage stage);
    void DeliverCollision(const TrackedPair& pair, bool fromA, Stage stage);
    void FlushPendingRemovals();
    bool IsLive(ColliderId id) const;

    PhysicsRegistry m_registry;
    btDefaultCollisionConfiguration m_configuration;
    ContactDispatcher m_dispatcher{&m_configuration};
    /// Spheres against boxes by formula instead of the general convex test: debris on floors is common.
    btSphereBoxCollisionAlgorithm::CreateFunc m_sphereBox;
    btSphereBoxCollisionAlgorithm::CreateFunc m_boxSphere;
    btDbvtBroadphase m_broadphase;
    btSequentialImpulseConstraintSolver m_solver;
    btDiscreteDynamicsWorld m_world{&m_dispatcher, &m_broadphase, &m_solver, &m_configuration};
    ContactFilter m_filter{m_registry};
    ContactTracker m_tracker;
    PhysicsQueries m_queries{m_world, m_registry};
    ContactListener* m_listener = nullptr;

    std::vector<ColliderId> m_dirtyColliders;
    std::vector<BodyId> m_dirtyBodies;
    std::vector<ColliderId> m_pendingColliders;
    std::vector<BodyId> m_pendingBodies;
    std::vector<JointId> m_pendingJoints;
    bool m_stepping = false;
    int m_deliveryDepth = 0;
    /// Broadphase bounds lag behind the bodies after a step until refreshed.
    bool m_boundsStale = false;
    CollisionReport m_collision;
    float m_killHeight = -std::numeric_limits<float>::infinity();
    std::vector<BodyId> m_fallen;
    std::vector<BodyId> m_moved;
};

} // namespace engine
