/*
 * Keeps a Bullet world in step with the engine's records, advances it and reports contacts.
 * Changes only mark records dirty; Flush rebuilds colliders, then bodies, then moves attached
 * triggers, and it runs before each step and each use of the queries. A step prepares velocities,
 * lets Bullet simulate, collects moved and fallen bodies, gathers contact pairs and finally calls
 * the listener. Removals requested while reports are being delivered are queued and carried out
 * afterwards, because the delivery loops still use the records. Bullet holds raw pointers to
 * shapes and objects the records own, so everything is detached before it is freed.
 */
#include "engine/physics/PhysicsScene.h"

#include "engine/physics/BodyMotion.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/ShapeBuilder.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

/// A body without solid colliders still needs an inertia; this is a half-metre ball's, per kilogram.
constexpr float kEmptyInertiaPerKilogram = 0.1f;

// The centre is scaled here because the transform has no scale of its own: a centre of (1, 0, 0)
// with scale 2 lands at (2, 0, 0).
btTransform OffsetTransform(const ColliderSettings& settings) {
    return btTransform(btQuaternion::getIdentity(), ToBullet(settings.centre * settings.scale));
}

// The offset is applied inside the collider's own frame, so a rotated collider swings its centre
// around its position.
btTransform ChildTransform(const ColliderSettings& settings) {
    return ToBullet(settings.position, settings.rotation) * OffsetTransform(settings);
}

/// Layer bits as Bullet's broadphase filter group and mask, so the filter can refuse most pairs at once.
int FilterBits(std::uint32_t layers) {
    return static_cast<int>(layers);
}

void SetSurface(btCollisionObject& object, const PhysicsMaterial& material) {
    object.setFriction(material.friction);
    object.setRollingFriction(material.rollingFriction);
    // A ball that resists rolling also resists spinning in place, so a spun one comes to rest too.
    object.setSpinningFriction(material.rollingFriction);
    object.setRestitution(material.bounciness);
}

/// Bullet counts one sleep time for the whole process; a body's own time is reached by scaling how fast its
/// quiet time grows. Called after a step that added `seconds` to a quiet body's time.
void ScaleQuietTime(btRigidBody& body, float sleepTime, float seconds) {
    const float quiet = body.getDeactivationTime();
    // A quiet time of 0 means the body moved during the step, and it must not be credited with any
    // rest.
    if (quiet <= 0.0f || sleepTime <= 0.0f || sleepTime == gDeactivationTime) {
        return;
    }
    // Bullet has already added `seconds`, so only the difference is added. With a Bullet limit of
    // 2 s, a body time of 0.5 s and a step of 0.02 s, this adds 0.02 * (4 - 1) = 0.06, making 0.08
    // per step; the limit is reached after 25 steps, or 0.5 s.
    body.setDeactivationTime(quiet + seconds * (gDeactivationTime / sleepTime - 1.0f));
}

// A quaternion and its negative describe the same rotation, so w may be near 1 or -1.
bool IsIdentity(const btTransform& transform) {
    constexpr float epsilon = 1e-6f;
    const btQuaternion rotation = transform.getRotation();
    return transform.getOrigin().length2() < epsilon * epsilon &&
           std::abs(std::abs(rotation.w()) - 1.0f) < epsilon;
}

// The flag lives in the record and stands for "already in the list", which avoids a search.
// Whoever works off the list must clear it, or later requests for that record are dropped.
template <typename Id>
void PushOnce(std::vector<Id>& list, Id id, bool& flag) {
    if (!flag) {
        flag = true;
        list.push_back(id);
    }
}

} // namespace

PhysicsScene::PhysicsScene() {
    // Bullet looks up algorithms by the ordered pair of shape types, so both orders are
    // registered, and the flag tells the box-first one that its objects arrive reversed.
    m_boxSphere.m_swapped = true;
    m_dispatcher.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &m_sphereBox);
    m_dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, &m_boxSphere);
    ContactFilter::InstallChildShapeFilter();
    m_world.getPairCache()->setOverlapFilterCallback(&m_filter);
    // Sleeping and static objects keep their bounds; whatever moves them refreshes them.
    m_world.setForceUpdateAllAabbs(false);
    m_world.setGravity(btVector3(0.0f, -9.81f, 0.0f));
}

PhysicsScene::~PhysicsScene() {
    // The world holds raw pointers into the registry, so all are taken out before either is
    // destroyed. Constraints go first, while the bodies they refer to are still intact.
    m_registry.Joints().ForEach(
        [this](JointId, JointRecord& joint) { m_world.removeConstraint(joint.constraint.get()); });
    m_registry.Bodies().ForEach([this](BodyId, BodyRecord& body) {
        if (body.inWorld) {
            m_world.removeRigidBody(body.body.get());
        }
    });
    m_registry.Colliders().ForEach([this](ColliderId, ColliderRecord& collider) {
        if (collider.objectInWorld) {
            m_world.removeCollisionObject(collider.object.get());
        }
    });
}

// Brings the world up to date before handing out the queries. After a step the bodies have moved
// past the bounds the broadphase last saw, so those are refreshed once, on the first use.
const PhysicsQueries& PhysicsScene::Queries() {
    Flush();
    if (m_boundsStale) {
        m_world.updateAabbs();
        m_boundsStale = false;
    }
    return m_queries;
}

void PhysicsScene::SetGravity(const btVector3& gravity) {
    m_world.setGravity(gravity);
    // Bullet only passes the new gravity to awake bodies.
    m_registry.Bodies().ForEach([this](BodyId, BodyRecord& body) { ApplyGravity(body); });
}

// Pending changes are flushed first, so the step sees them. The optional callback runs after poses
// are final and contacts are gathered, but before the listener hears of any contact.
void PhysicsScene::Step(float seconds, const std::function<void()>& beforeReports) {
    Flush();
    m_stepping = true;
    PrepareBodies(seconds);
    // With a maximum of 0 substeps Bullet advances by exactly `seconds` in one step instead of
    // dividing it into fixed ones.
    m_world.stepSimulation(seconds, 0);
    FinishBodies(seconds);
    m_boundsStale = true;
    m_tracker.Gather(m_dispatcher, m_registry);
    if (beforeReports) {
        beforeReports();
    }
    m_stepping = false;
    Deliver();
}

void PhysicsScene::MarkDirty(ColliderId id) {
    if (ColliderRecord* collider = m_registry.Colliders().Find(id)) {
        PushOnce(m_dirtyColliders, id, collider->dirty);
    }
}

void PhysicsScene::MarkDirty(BodyId id) {
    if (BodyRecord* body = m_registry.Bodies().Find(id)) {
        PushOnce(m_dirtyBodies, id, body->dirty);
    }
}

// Bullet stores the filter group and mask when an object is added, so a change to the layer matrix
// takes effect only by adding it again. For layers 0 and 3 the argument is 9, which matches a
// collider on layer 3 through 8 & 9.
void PhysicsScene::MarkLayersDirty(std::uint32_t layers) {
    m_registry.Colliders().ForEach([&](ColliderId id, ColliderRecord& collider) {
        if (collider.HasOwnObject() && ((1u << collider.settings.layer) & layers) != 0) {
            MarkDirty(id);
        }
    });
    m_registry.Bodies().ForEach([&](BodyId id, BodyRecord& body) {
        if ((body.layerBits & layers) != 0) {
            MarkDirty(id);
        }
    });
}

// Takes a body out of the world and off its colliders' shapes, so that those shapes can be
// replaced or freed. The body stays out until the next Flush rebuilds it.
void PhysicsScene::PullBody(BodyId id) {
    BodyRecord* body = m_registry.Bodies().Find(id);
    if (!body) {
        return;
    }
    if (body->inWorld) {
        m_world.removeRigidBody(body->body.get());
        body->inWorld = false;
    }
    // The body must let go of the compound before it is destroyed, and Bullet needs some shape set
    // at all times.
    body->body->setCollisionShape(body->emptyShape.get());
    body->compound.reset();
    MarkDirty(id);
}

// Reads the body's current collision shape, so the shape must be set before this runs.
void PhysicsScene::ApplyMass(BodyRecord& record) {
    btRigidBody& body = *record.body;
    if (record.settings.isKinematic) {
        body.setMassProps(0.0f, btVector3(0.0f, 0.0f, 0.0f));
        // Mass 0 makes Bullet call the body static, which would stop it inferring velocities from moves.
        body.setCollisionFlags((body.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                               btCollisionObject::CF_KINEMATIC_OBJECT);
        body.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        const float mass = record.settings.mass;
        btVector3 inertia(mass, mass, mass);
        inertia *= kEmptyInertiaPerKilogram;
        // The empty shape cannot compute an inertia, so the value from the constant stays: a 2 kg
        // body gets 0.2 about each axis.
        if (body.getCollisionShape() != record.emptyShape.get()) {
            body.getCollisionShape()->calculateLocalInertia(mass, inertia);
        }
        body.setCollisionFlags(body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        body.setMassProps(mass, inertia);
        // Undoes the kinematic setting. The forced call is needed because Bullet's ordinary one
        // refuses to leave this state.
        if (body.getActivationState() == DISABLE_DEACTIVATION) {
            body.forceActivationState(ACTIVE_TAG);
        }
    }
    // The world-space tensor is derived from the local inertia and the rotation, and would
    // otherwise keep its old value.
    body.updateInertiaTensor();
}

void PhysicsScene::ApplyGravity(BodyRecord& record) {
    btRigidBody& body = *record.body;
    if (record.settings.useGravity) {
        // The flag decides whether Bullet may overwrite the body's gravity with the world's, so it
        // is changed together with the value.
        body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(m_world.getGravity());
    } else {
        body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(btVector3(0.0f, 0.0f, 0.0f));
    }
}

// A Bullet body has one surface for all its colliders and takes it from the first solid one. A new
// material on another solid collider leaves the body's surface as it is.
void PhysicsScene::ApplyMaterial(const ColliderRecord& collider) {
    if (collider.object) {
        SetSurface(*collider.object, collider.settings.material);
    }
    BodyRecord* body = m_registry.Bodies().Find(collider.settings.body);
    if (body && !body->solidChildren.empty() &&
        m_registry.Colliders().Find(body->solidChildren.front()) == &collider) {
        SetSurface(*body->body, collider.settings.material);
    }
}

// The record owns the shape and the object, so it is erased last, after the world and the body
// have released both. An id left in the dirty list does no harm, since a failed lookup is skipped.
void PhysicsScene::RemoveCollider(ColliderId id) {
    ColliderRecord* collider = m_registry.Colliders().Find(id);
    if (!collider) {
        return;
    }
    if (m_deliveryDepth > 0) {
        PushOnce(m_pendingColliders, id, collider->pendingDestroy);
        return;
    }
    if (collider->objectInWorld) {
        m_world.removeCollisionObject(collider->object.get());
    }
    if (BodyRecord* body = m_registry.Bodies().Find(collider->settings.body)) {
        std::erase(body->colliders, id);
        PullBody(collider->settings.body);
    }
    m_registry.Colliders().Erase(id);
}

// Removes the body's joints, turns its colliders into static ones at their present place and then
// erases the record.
void PhysicsScene::RemoveBody(BodyId id) {
    BodyRecord* body = m_registry.Bodies().Find(id);
    if (!body) {
        return;
    }
    if (m_deliveryDepth > 0) {
        PushOnce(m_pendingBodies, id, body->pendingDestroy);
        return;
    }
    // A copy is walked because RemoveJoint erases from the body's own list.
    for (JointId joint : std::vector<JointId>(body->joints)) {
        RemoveJoint(joint);
    }
    PullBody(id);
    // The colliders stay where the body left them, now static.
    for (ColliderId colliderId : body->colliders) {
        if (ColliderRecord* collider = m_registry.Colliders().Find(colliderId)) {
            // This has to be read while the collider still refers to the body and the body's
            // record exists. Afterwards the same pose is stored as the collider's own, since
            // position and rotation are world values once there is no body.
            const btTransform frame = FrameTransform(*collider);
            collider->settings.body = {};
            collider->settings.position = FromBullet(frame.getOrigin());
            collider->settings.rotation = FromBullet(frame.getRotation());
            MarkDirty(colliderId);
        }
    }
    m_registry.Bodies().Erase(id);
}

void PhysicsScene::RemoveJoint(JointId id) {
    JointRecord* joint = m_registry.Joints().Find(id);
    if (!joint) {
        return;
    }
    if (m_deliveryDepth > 0) {
        // Joint records have no pending flag, so duplicates are found by searching the list.
        if (std::find(m_pendingJoints.begin(), m_pendingJoints.end(), id) == m_pendingJoints.end()) {
            m_pendingJoints.push_back(id);
        }
        return;
    }
    m_world.removeConstraint(joint->constraint.get());
    for (BodyId bodyId : {joint->body, joint->connectedBody}) {
        if (BodyRecord* body = m_registry.Bodies().Find(bodyId)) {
            std::erase(body->joints, id);
        }
    }
    m_registry.Joints().Erase(id);
}

// Gives the collider's world pose without its centre offset, which callers append when they place
// an object. A body at (10, 0, 0) without rotation and a collider at (0, 1, 0) give (10, 1, 0).
btTransform PhysicsScene::FrameTransform(const ColliderRecord& collider) const {
    const btTransform local = ToBullet(collider.settings.position, collider.settings.rotation);
    const BodyRecord* body = m_registry.Bodies().Find(collider.settings.body);
    return body ? body->body->getWorldTransform() * local : local;
}

// Builds the constraint without adding it to the world. An axis of (0, 2, 0) becomes a twist of
// (0, 1, 0); a swing axis of (1, 1, 0) loses its part along the twist and becomes (1, 0, 0); the
// third axis is then (0, 0, -1).
std::unique_ptr<btConeTwistConstraint>
PhysicsScene::MakeConeTwist(BodyRecord& body, BodyRecord* connected,
                            const CharacterJointSettings& settings) const {
    // The joint frame: x along the twist axis, y along the swing axis made normal to it.
    btVector3 twist = ToBullet(settings.axis);
    twist = twist.fuzzyZero() ? btVector3(1.0f, 0.0f, 0.0f) : twist.normalized();
    btVector3 swing = ToBullet(settings.swingAxis);
    swing -= twist * twist.dot(swing);
    // The swing axis was zero or parallel to the twist, so any direction normal to the twist is
    // taken.
    if (swing.fuzzyZero()) {
        btVector3 unused;
        btPlaneSpace1(twist, swing, unused);
    }
    swing.normalize();
    const btVector3 normal = twist.cross(swing);
    // Bullet's constructor takes rows, so the three axes end up as the columns, which is what maps
    // the frame's x onto the twist axis.
    const btMatrix3x3 basis(twist.x(), swing.x(), normal.x(), twist.y(), swing.y(), normal.y(), twist.z(),
                            swing.z(), normal.z());
    const btTransform frameInBody(basis, ToBullet(settings.anchor));
    btRigidBody& other = connected ? *connected->body : btTypedConstraint::getFixedBody();
    // Expresses the same world frame relative to the other body, so the bodies' present pose
    // becomes the joint's rest pose.
    const btTransform frameInOther =
        other.getWorldTransform().inverse() * body.body->getWorldTransform() * frameInBody;
    auto constraint = std::make_unique<btConeTwistConstraint>(*body.body, other, frameInBody, frameInOther);
    // Bullet's first swing span turns about the frame's z, its second about y (the swing axis).
    const float twistSpan = std::max(std::abs(settings.lowTwistLimit), std::abs(settings.highTwistLimit));
    // Bullet takes one twist span for both directions, so limits of -20 and 70 give 70 degrees
    // either way.
    constraint->setLimit(btRadians(settings.swing2Limit), btRadians(settings.swing1Limit),
                         btRadians(twistSpan));
    return constraint;
}

void PhysicsScene::Flush() {
    // Rebuilding a collider can dirty its body, so colliders go first.
    for (std::size_t i = 0; i < m_dirtyColliders.size(); ++i) {
        RebuildCollider(m_dirtyColliders[i]);
    }
    m_dirtyColliders.clear();
    for (std::size_t i = 0; i < m_dirtyBodies.size(); ++i) {
        RebuildBody(m_dirtyBodies[i]);
    }
    m_dirtyBodies.clear();
    // Runs even when nothing was dirty, because a call may have moved a body without marking any
    // collider.
    SyncAttachedTriggers();
}

// Detaches the collider from everything that points at its shape, renews the shape if needed, and
// adds an own object only for static and trigger colliders. A solid attached one is picked up when
// its body is rebuilt.
void PhysicsScene::RebuildCollider(ColliderId id) {
    ColliderRecord* collider = m_registry.Colliders().Find(id);
    if (!collider) {
        return;
    }
    collider->dirty = false;
    if (collider->objectInWorld) {
        m_world.removeCollisionObject(collider->object.get());
        collider->objectInWorld = false;
    }
    if (collider->IsAttached()) {
        // Must come before the shape is replaced, since the body may still point at the old one.
        // It also marks the body dirty, so its child list and layers are worked out anew.
        PullBody(collider->settings.body);
    }
    if (collider->shapeDirty) {
        collider->shape = ShapeBuilder::Build(collider->settings.shape, collider->settings.scale);
        ContactFilter::TagShape(*collider->shape, m_registry.Layers(), collider->settings.layer);
        collider->shapeDirty = false;
    }
    // Set on every rebuild, so a changed layer also reaches a shape that was kept.
    collider->shape->setUserIndex(collider->settings.layer);
    collider->childIndex = -1;
    if (collider->HasOwnObject()) {
        AddOwnObject(*collider, id);
    }
}

void PhysicsScene::AddOwnObject(ColliderRecord& collider, ColliderId id) {
    // The object is reused across rebuilds, so everything set below must also undo what an earlier
    // role left behind, such as the activation state after a trigger loses its body.
    if (!collider.object) {
        collider.object = std::make_unique<btCollisionObject>();
        PhysicsRegistry::TagObject(*collider.object, PhysicsObjectKind::Collider, id.index);
    }
    btCollisionObject& object = *collider.object;
    object.setCollisionShape(collider.shape.get());
    object.setWorldTransform(FrameTransform(collider) * OffsetTransform(collider.settings));
    int flags = collider.settings.isTrigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0;
    if (collider.IsAttached()) {
        // A trigger riding on a body: moved by the world every step and always checked.
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        object.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        flags |= btCollisionObject::CF_STATIC_OBJECT;
        object.forceActivationState(ISLAND_SLEEPING);
    }
    object.setCollisionFlags(flags);
    SetSurface(object, collider.settings.material);
    const std::uint32_t layers = 1u << collider.settings.layer;
    m_world.addCollisionObject(&object, FilterBits(layers),
                               FilterBits(m_registry.Layers().CollisionMask(layers)));
    collider.objectInWorld = true;
}

// Collects the solid colliders, numbers them and chooses the body's shape. With a trigger T and
// solids A and B, A gets child index 0 and B gets 1, while T keeps -1. PhysicsRegistry::ColliderOf
// relies on these numbers to resolve hits.
btCollisionShape* PhysicsScene::BuildBodyShape(BodyRecord& record) {
    record.solidChildren.clear();
    record.layerBits = 0;
    for (ColliderId id : record.colliders) {
        ColliderRecord* collider = m_registry.Colliders().Find(id);
        if (collider && collider->IsSolidChild()) {
            collider->childIndex = static_cast<int>(record.solidChildren.size());
            record.solidChildren.push_back(id);
            record.layerBits |= 1u << collider->settings.layer;
        }
    }
    if (record.solidChildren.empty()) {
        return record.emptyShape.get();
    }
    ColliderRecord& first = *m_registry.Colliders().Find(record.solidChildren.front());
    // One collider without offset needs no compound; its shape is used directly and stays owned by
    // the collider.
    if (record.solidChildren.size() == 1 && IsIdentity(ChildTransform(first.settings))) {
        return first.shape.get();
    }
    record.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(record.solidChildren.size()));
    for (ColliderId id : record.solidChildren) {
        ColliderRecord& collider = *m_registry.Colliders().Find(id);
        record.compound->addChildShape(ChildTransform(collider.settings), collider.shape.get());
    }
    return record.compound.get();
}

// The order matters: building the shape also yields the layer bits and the first solid collider,
// the mass depends on the shape, and the filter bits are fixed at the moment of adding.
void PhysicsScene::RebuildBody(BodyId id) {
    BodyRecord* record = m_registry.Bodies().Find(id);
    if (!record) {
        return;
    }
    record->dirty = false;
    if (record->inWorld) {
        m_world.removeRigidBody(record->body.get());
        record->inWorld = false;
    }
    record->compound.reset();
    record->body->setCollisionShape(BuildBodyShape(*record));
    const ColliderRecord* surface =
        record->solidChildren.empty() ? nullptr : m_registry.Colliders().Find(record->solidChildren.front());
    // A body without solid colliders gets the default material, so nothing remains from a removed
    // one.
    SetSurface(*record->body, surface ? surface->settings.material : PhysicsMaterial{});
    ConfigureBody(*record);
    m_world.addRigidBody(record->body.get(), FilterBits(record->layerBits),
                         FilterBits(m_registry.Layers().CollisionMask(record->layerBits)));
    // Adding hands the body the world's gravity.
    ApplyGravity(*record);
    record->inWorld = true;
}

void PhysicsScene::ConfigureBody(BodyRecord& record) {
    ApplyMass(record);
    BodyMotion::ApplyConstraints(*record.body, record.settings.constraints);
    BodyMotion::ApplyCollisionDetection(*record.body, record.settings.collisionDetection);
    ApplyGravity(record);
}

void PhysicsScene::SyncAttachedTriggers() {
    m_registry.Colliders().ForEach([this](ColliderId, ColliderRecord& collider) {
        if (collider.objectInWorld && collider.IsAttached()) {
            collider.object->setWorldTransform(FrameTransform(collider) * OffsetTransform(collider.settings));
            // Bounds are not refreshed for the whole world on each flush, so a query made right
            // after a body was moved would miss the trigger without this.
            m_world.updateSingleAabb(collider.object.get());
        }
    });
}

// Records the velocity each body brings into the step, since the solver changes it before contacts
// are reported. A kinematic body moved by 0.1 m for a step of 0.02 s counts as 5 m/s.
void PhysicsScene::PrepareBodies(float seconds) {
    m_registry.Bodies().ForEach([seconds](BodyId, BodyRecord& record) {
        btRigidBody& body = *record.body;
        if (record.settings.isKinematic) {
            // The velocity the coming step will infer from the pose the body was moved to.
            record.velocityBeforeStep = FromBullet(body.getWorldTransform().getOrigin() -
                                                   body.getInterpolationWorldTransform().getOrigin()) /
                                        seconds;
            return;
        }
        if (body.isActive()) {
            BodyMotion::ApplyDrag(body, record.settings.drag, record.settings.angularDrag, seconds);
        }
        record.velocityBeforeStep = FromBullet(body.getLinearVelocity());
    });
}

// Rebuilds the lists of moved and fallen bodies for this step. Awake dynamic bodies count as
// moved; kinematic and sleeping ones do so only when a call placed them.
void PhysicsScene::FinishBodies(float seconds) {
    m_moved.clear();
    m_fallen.clear();
    m_registry.Bodies().ForEach([&](BodyId id, BodyRecord& record) {
        btRigidBody& body = *record.body;
        const bool placed = std::exchange(record.placedByCall, false);
        if (record.settings.isKinematic || !record.inWorld || !body.isActive()) {
            if (placed) {
                m_moved.push_back(id);
            }
            return;
        }
        BodyMotion::ClampAngularVelocity(body, record.settings.maxAngularVelocity);
        ScaleQuietTime(body, record.settings.sleep.time, seconds);
        m_moved.push_back(id);
        if (body.getWorldTransform().getOrigin().y() < m_killHeight) {
            // Taken out where it is: it neither moves nor wakes again.
            body.setLinearVelocity(btVector3(0.0f, 0.0f, 0.0f));
            body.setAngularVelocity(btVector3(0.0f, 0.0f, 0.0f));
            // A body in this state no longer counts as active, so later steps return early above
            // and do not list it as fallen again.
            body.forceActivationState(DISABLE_SIMULATION);
            m_fallen.push_back(id);
        }
    });
}

bool PhysicsScene::IsLive(ColliderId id) const {
    const ColliderRecord* collider = m_registry.Colliders().Find(id);
    return collider && !collider->pendingDestroy && collider->settings.enabled;
}

// Current pairs are reported before ended ones. While the depth is above zero, removals are only
// queued, so handlers may destroy objects without disturbing these loops.
void PhysicsScene::Deliver() {
    if (!m_listener) {
        return;
    }
    ++m_deliveryDepth;
    for (const TrackedPair& pair : m_tracker.Current()) {
        DeliverPair(pair, pair.wasTouching ? Stage::Stay : Stage::Enter);
    }
    for (const TrackedPair& pair : m_tracker.Ended()) {
        DeliverPair(pair, Stage::Exit);
    }
    --m_deliveryDepth;
    FlushPendingRemovals();
}

// Reports a pair once from each side, if that side's collider asked for this kind of event. When
// either collider is destroyed or disabled, both sides go unreported, including the exit.
void PhysicsScene::DeliverPair(const TrackedPair& pair, Stage stage) {
    for (const bool fromA : {true, false}) {
        // Every report re-checks: the previous handler may have destroyed either side or the listener.
        if (!m_listener || !IsLive(pair.a) || !IsLive(pair.b)) {
            return;
        }
        if (!HasFlag(m_registry.Colliders().Find(fromA ? pair.a : pair.b)->settings.reports,
                     ReportFlag(pair.isTrigger, stage))) {
            continue;
        }
        if (!pair.isTrigger) {
            DeliverCollision(pair, fromA, stage);
            continue;
        }
        const ColliderId self = fromA ? pair.a : pair.b;
        const ColliderId other = fromA ? pair.b : pair.a;
        const TriggerReport contact{self, other, m_registry.Colliders().Find(self)->settings.body,
                                    m_registry.Colliders().Find(other)->settings.body};
        if (stage == Stage::Enter) {
            m_listener->OnTriggerEnter(contact);
        } else if (stage == Stage::Stay) {
            m_listener->OnTriggerStay(contact);
        } else {
            m_listener->OnTriggerExit(contact);
        }
    }
}

ContactEvents PhysicsScene::ReportFlag(bool isTrigger, Stage stage) {
    switch (stage) {
    case Stage::Enter:
        return isTrigger ? ContactEvents::TriggerEnter : ContactEvents::CollisionEnter;
    case Stage::Stay:
        return isTrigger ? ContactEvents::TriggerStay : ContactEvents::CollisionStay;
    case Stage::Exit:
        return isTrigger ? ContactEvents::TriggerExit : ContactEvents::CollisionExit;
    }
    return ContactEvents::None;
}

// Fills one shared report that the next collision overwrites, so a listener must copy what it
// wants to keep. Reuse also spares allocating the contact list each time.
void PhysicsScene::DeliverCollision(const TrackedPair& pair, bool fromA, Stage stage) {
    CollisionReport& collision = m_collision;
    collision.collider = fromA ? pair.a : pair.b;
    collision.otherCollider = fromA ? pair.b : pair.a;
    collision.body = m_registry.Colliders().Find(collision.collider)->settings.body;
    collision.otherBody = m_registry.Colliders().Find(collision.otherCollider)->settings.body;
    auto velocityOf = [this](BodyId id) {
        const BodyRecord* body = m_registry.Bodies().Find(id);
        return body ? body->velocityBeforeStep : glm::vec3(0.0f);
    };
    // The other side's velocity as seen from this one: a body falling at (0, -5, 0) onto a static
    // collider reports (0, 5, 0). Colliders without a body count as at rest.
    collision.relativeVelocity = velocityOf(collision.otherBody) - velocityOf(collision.body);
    collision.contacts.clear();
    if (stage != Stage::Exit) {
        // The tracker stores one normal per point, so the second side gets it reversed.
        const float sign = fromA ? 1.0f : -1.0f;
        for (const TrackedPoint& point : m_tracker.PointsOf(pair)) {
            collision.contacts.push_back({point.point, point.normal * sign, point.separation,
                                          collision.collider, collision.otherCollider});
        }
    }
    if (stage == Stage::Enter) {
        m_listener->OnCollisionEnter(collision);
    } else if (stage == Stage::Stay) {
        m_listener->OnCollisionStay(collision);
    } else {
        m_listener->OnCollisionExit(collision);
    }
}

// Each list is emptied into a temporary before it is worked off, so a removal queued meanwhile
// lands in a fresh list. Joints go first; anything already gone by its turn is skipped.
void PhysicsScene::FlushPendingRemovals() {
    for (JointId id : std::exchange(m_pendingJoints, {})) {
        RemoveJoint(id);
    }
    for (BodyId id : std::exchange(m_pendingBodies, {})) {
        if (BodyRecord* body = m_registry.Bodies().Find(id)) {
            // Cleared beforehand, so that PushOnce would accept the body again if its removal had
            // to be put off once more.
            body->pendingDestroy = false;
            RemoveBody(id);
        }
    }
    for (ColliderId id : std::exchange(m_pendingColliders, {})) {
        if (ColliderRecord* collider = m_registry.Colliders().Find(id)) {
            collider->pendingDestroy = false;
            RemoveCollider(id);
        }
    }
}

} // namespace engine
