/*
 * Keeps the game's components and the physics world in agreement and passes contacts on to
 * component callbacks. Before a step or query, SyncToWorld pushes in whatever changed on the game
 * side; during the step, SyncFromWorld writes the poses of moved bodies back to their transforms.
 * Each component remembers what was last exchanged, as pose keys and applied values, so unchanged
 * objects cost little and physics' own moves are not sent back as game moves. Contact callbacks
 * that no component hears are switched off per collider until the set of components changes.
 */
#include "engine/physics/PhysicsSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Handle.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace engine {
namespace {

/// Poses closer than this count as unchanged, so transform round-off does not rebuild bodies every step.
constexpr float kPositionTolerance = 1e-5f;
// Compared with the dot product of two unit quaternions, which is the cosine of half the angle
// between them: 1e-6 allows a turn of about 0.0028 radians, or 0.16 degrees.
constexpr float kRotationTolerance = 1e-6f;

bool SamePose(const glm::vec3& positionA, const glm::quat& rotationA, const glm::vec3& positionB,
              const glm::quat& rotationB) {
    // The absolute value matters because a quaternion and its negation are the same rotation, yet
    // their dot product is -1.
    return glm::length(positionA - positionB) <= kPositionTolerance &&
           std::abs(glm::dot(rotationA, rotationB)) >= 1.0f - kRotationTolerance;
}

/// A collider's pose as the world takes it: in world space when static, relative to its carrier otherwise.
std::pair<glm::vec3, glm::quat> PoseFor(const Collider& collider, const Rigidbody* carrier) {
    const Transform& own = collider.GetTransform();
    if (!carrier) {
        return {own.Position(), own.Rotation()};
    }
    // A collider on the carrier's own object has the identity pose by definition; computing it
    // would only add round-off.
    if (&carrier->GetGameObject() == &collider.GetGameObject()) {
        return {glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f)};
    }
    const Transform& frame = carrier->GetTransform();
    const glm::quat inverse = glm::inverse(frame.Rotation());
    // The world offset is turned into the carrier's axes. With the carrier at (10, 0, 0) turned 90
    // degrees about Y, a collider at (12, 0, 0) gets the offset (0, 0, 2). Scale is not divided
    // out; it goes to the world separately.
    return {inverse * (own.Position() - frame.Position()), glm::normalize(inverse * own.Rotation())};
}

/// Calls into every live component of the objects that hear about a collider's contacts; false when every
/// one of them fell through to the default callback, so nobody heard.
template <typename Call>
bool Dispatch(Collider& self, const char* place, Call&& call) {
    bool heard = false;
    GameObject* objects[2] = {&self.GetGameObject(), nullptr};
    // The carrier's object is added only when it differs from the collider's own, otherwise its
    // components would be called twice for one contact.
    if (Rigidbody* carrier = self.AttachedRigidbody(); carrier && &carrier->GetGameObject() != objects[0]) {
        objects[1] = &carrier->GetGameObject();
    }
    for (GameObject* object : objects) {
        if (!object) {
            continue;
        }
        // Handlers may add, remove or destroy components, so the list is taken first.
        std::vector<Handle<Component>> receivers;
        for (std::size_t i = 0; i < object->ComponentCount(); ++i) {
            receivers.emplace_back(&object->ComponentAt(i));
        }
        for (const Handle<Component>& receiver : receivers) {
            // A handler that ran earlier in this loop may have destroyed this component; its
            // handle then yields null and it is skipped.
            if (Component* component = receiver.Get()) {
                // Clears a flag left by an earlier call, so that the check after the callback
                // speaks for this component alone.
                Component::TakeContactUnheard();
                Guarded(place, component->Name(), [&] { call(*component); });
                // The flag is taken on the left of the || so that it is read and cleared for every
                // receiver, even once one has heard. A single receiver that did not fall through
                // makes the whole result true.
                heard = !Component::TakeContactUnheard() || heard;
            }
        }
    }
    return heard;
}

// Folds one node into the running key. The node's address goes in beside its revision, so a new
// parent that happens to have the same revision number still changes the key, and the order of the
// nodes counts too.
std::uint64_t Mix(std::uint64_t key, const void* node, std::uint32_t revision) {
    const auto combine = [](std::uint64_t seed, std::uint64_t value) {
        return seed ^ (value + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2));
    };
    return combine(combine(key, reinterpret_cast<std::uintptr_t>(node)), revision);
}

/// Changes whenever anything that places the transform in the world changes: its own local pose or any
/// ancestor's, or the chain of parents itself.
std::uint64_t WorldPoseKey(const Transform& transform) {
    std::uint64_t key = 0;
    // Walks up to the root, so moving a distant ancestor changes the key although the transform's
    // own revision stays the same.
    for (const Transform* node = &transform; node; node = node->Parent()) {
        key = Mix(key, node, node->PoseRevision());
    }
    return key;
}

/// Changes whenever the collider's pose relative to its carrier or its world scale may have changed: a
/// local pose between it and the carrier, a scale from the carrier up, or the chain of parents. Moving the
/// carrier itself (physics does, every step) leaves it alone.
std::uint64_t RelativePoseKey(const Collider& collider, const Rigidbody* carrier) {
    if (!carrier) {
        return WorldPoseKey(collider.GetTransform());
    }
    const Transform* carrierTransform = &carrier->GetTransform();
    std::uint64_t key = 0;
    bool below = true;
    for (const Transform* node = &collider.GetTransform(); node; node = node->Parent()) {
        // Turns false at the carrier and stays false above it. For a collider under a carrier
        // under a root, the collider adds its pose revision, the carrier and the root only their
        // scale revisions. A collider on the carrier's own object adds scale revisions from the
        // start.
        below = below && node != carrierTransform;
        key = Mix(key, node, below ? node->PoseRevision() : node->ScaleRevision());
    }
    return key;
}

/// Changes when a component comes or goes on the collider's object or its carrier's.
std::uint64_t ReceiversRevision(const Collider& collider, const Rigidbody* carrier) {
    std::uint64_t revision = collider.GetGameObject().ComponentRevision();
    if (carrier && &carrier->GetGameObject() != &collider.GetGameObject()) {
        // The carrier's count goes into the upper 32 bits, so changes on the two objects cannot be
        // mistaken for each other: 3 on the collider's object and 2 on the carrier's give 2 * 2^32
        // + 3.
        revision += static_cast<std::uint64_t>(carrier->GetGameObject().ComponentRevision()) << 32;
    }
    return revision;
}

template <typename Item>
void EraseItem(std::vector<Item*>& items, Item* item) {
    // Keeps the order of the remaining items and does nothing when the item is not in the list.
    items.erase(std::remove(items.begin(), items.end(), item), items.end());
}

} // namespace

PhysicsSystem::PhysicsSystem() {
    m_world.SetContactListener(this);
}

PhysicsSystem::~PhysicsSystem() {
    // Components that outlive the system must not reach back into it.
    for (Rigidbody* body : m_bodies) {
        // A null m_system marks the component as unregistered. The ids are cleared with it because
        // they mean nothing outside this world.
        body->m_system = nullptr;
        body->m_body = {};
    }
    for (Collider* collider : m_colliders) {
        collider->m_system = nullptr;
        collider->m_id = {};
        collider->m_appliedBody = nullptr;
    }
    for (CharacterJoint* joint : m_joints) {
        joint->m_system = nullptr;
        joint->m_id = {};
    }
}

void PhysicsSystem::FixedUpdate(const Time& time) {
    // Game changes have to be in the world before it steps. The callback given to Step then writes
    // the new poses back before contact reports go out, so handlers see transforms as they are
    // after the step.
    SyncToWorld();
    m_world.Step(time.FixedDeltaTime(), [this] { SyncFromWorld(); });
    TakeOutFallen();
}

void PhysicsSystem::TakeOutFallen() {
    // Copied: deactivating removes bodies, which the next step's list would not hold anyway.
    const std::vector<BodyId> fallen = m_world.FallenBodies();
    for (const BodyId id : fallen) {
        // Deactivating one object can take out bodies further down the list, so each id is checked
        // just before its user data is read.
        if (auto* body = m_world.IsValid(id) ? static_cast<Rigidbody*>(m_world.BodyUserData(id)) : nullptr) {
            body->GetGameObject().SetActive(false);
        }
    }
}

std::optional<RaycastHit> PhysicsSystem::Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                                 float maxDistance, std::uint32_t layerMask,
                                                 bool hitTriggers) {
    // Queries run against the world, not the transforms, so objects the game has moved since the
    // last step must be pushed in first. The same holds for the other queries below.
    SyncToWorld();
    const auto record = m_world.Raycast(origin, direction, maxDistance, layerMask, hitTriggers);
    return record ? std::optional<RaycastHit>(ToHit(*record)) : std::nullopt;
}

std::vector<RaycastHit> PhysicsSystem::RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                                  float maxDistance, std::uint32_t layerMask,
                                                  bool hitTriggers) {
    SyncToWorld();
    std::vector<RaycastHit> hits;
    for (const RaycastRecord& record :
         m_world.RaycastAll(origin, direction, maxDistance, layerMask, hitTriggers)) {
        hits.push_back(ToHit(record));
    }
    return hits;
}

std::vector<Collider*> PhysicsSystem::OverlapSphere(const glm::vec3& centre, float radius,
                                                    std::uint32_t layerMask, bool hitTriggers) {
    SyncToWorld();
    std::vector<Collider*> found;
    for (const ColliderId id : m_world.SphereOverlap(centre, radius, layerMask, hitTriggers)) {
        // Ids without a live component are left out, so callers never get a null entry; a ray hit,
        // by contrast, is returned with a null collider.
        if (Collider* collider = ColliderFor(m_world, id)) {
            found.push_back(collider);
        }
    }
    return found;
}

void PhysicsSystem::Add(Rigidbody& body) {
    if (body.m_system) {
        return;
    }
    const Transform& transform = body.GetTransform();
    // A copy, so the pose and the back pointer filled in below do not end up in the component's
    // own settings.
    BodySettings settings = body.m_settings;
    settings.position = transform.Position();
    settings.rotation = transform.Rotation();
    // The way back from a body id to its component, used after steps and for fallen bodies. It is
    // a raw pointer, so the component has to be removed before it is destroyed.
    settings.userData = &body;
    body.m_body = m_world.CreateBody(settings);
    body.m_system = this;
    body.m_syncedPosition = settings.position;
    // Recording the pose just handed over keeps the next SyncBodies from treating it as a move by
    // the game.
    body.m_syncedPoseKey = WorldPoseKey(transform);
    body.m_syncedRotation = settings.rotation;
    m_bodies.push_back(&body);
    // Colliders on this object or below it may now belong to this body. The search is left to the
    // next sync, so adding many bodies in a row costs one pass over the colliders.
    m_carriersDirty = true;
}

void PhysicsSystem::Remove(Rigidbody& body) {
    if (body.m_system != this) {
        return;
    }
    // The body's colliders stay in the world as static ones until they find their next carrier.
    m_world.DestroyBody(body.m_body);
    // No collider may keep pointing at the removed body: the next sync compares carriers by this
    // pointer, and AttachedRigidbody may be asked before then.
    for (Collider* collider : m_colliders) {
        if (collider->m_appliedBody == &body) {
            collider->m_appliedBody = nullptr;
        }
    }
    body.m_system = nullptr;
    body.m_body = {};
    EraseItem(m_bodies, &body);
    m_carriersDirty = true;
}

void PhysicsSystem::Add(Collider& collider) {
    if (collider.m_system) {
        return;
    }
    Rigidbody* carrier = CarrierOf(collider);
    // The pose depends on the carrier, so the carrier has to be found first. If its body is
    // registered later, the dirty flag makes the next sync attach the collider to it.
    const auto [position, rotation] = PoseFor(collider, carrier);
    const GameObject& object = collider.GetGameObject();
    ColliderSettings settings;
    settings.shape = collider.Shape();
    settings.body = carrier ? carrier->m_body : BodyId{};
    settings.position = position;
    settings.rotation = rotation;
    settings.centre = collider.m_centre;
    settings.scale = collider.GetTransform().LossyScale();
    settings.isTrigger = collider.m_isTrigger;
    settings.material = collider.m_material;
    settings.layer = object.Layer();
    settings.tag = object.Tag();
    settings.userData = &collider;
    collider.m_id = m_world.CreateCollider(settings);
    // The world refused the shape. The collider stays unregistered, with m_system null, so a later
    // Add can try again.
    if (collider.m_id.IsNull()) {
        return;
    }
    collider.m_system = this;
    collider.m_appliedBody = carrier;
    // The applied values mirror what the world now holds; SyncCollider sends only what differs
    // from them.
    collider.m_appliedPosition = position;
    collider.m_appliedRotation = rotation;
    collider.m_appliedPoseKey = RelativePoseKey(collider, carrier);
    collider.m_appliedScale = settings.scale;
    collider.m_appliedLayer = settings.layer;
    collider.m_appliedTag = settings.tag;
    collider.m_receiversRevision = ReceiversRevision(collider, carrier);
    m_colliders.push_back(&collider);
}

void PhysicsSystem::Remove(Collider& collider) {
    if (collider.m_system != this) {
        return;
    }
    m_world.DestroyCollider(collider.m_id);
    collider.m_system = nullptr;
    collider.m_id = {};
    collider.m_appliedBody = nullptr;
    EraseItem(m_colliders, &collider);
}

// Only enlists the joint. The constraint is made by SyncJoint, since the bodies it needs may not
// be registered yet.
void PhysicsSystem::Add(CharacterJoint& joint) {
    if (!joint.m_system) {
        joint.m_system = this;
        m_joints.push_back(&joint);
    }
}

void PhysicsSystem::Remove(CharacterJoint& joint) {
    if (joint.m_system == this) {
        joint.Invalidate();
        joint.m_system = nullptr;
        EraseItem(m_joints, &joint);
    }
}

void PhysicsSystem::SyncToWorld() {
    // Bodies go first, because a joint made further down holds its bodies in the relative pose
    // they have at that moment. Colliders follow, and the dirty flag is cleared only once each of
    // them has looked for its carrier.
    SyncBodies();
    for (Collider* collider : m_colliders) {
        SyncCollider(*collider);
    }
    m_carriersDirty = false;
    for (CharacterJoint* joint : m_joints) {
        SyncJoint(*joint);
    }
}

void PhysicsSystem::SyncBodies() {
    for (Rigidbody* body : m_bodies) {
        const Transform& transform = body->GetTransform();
        const std::uint64_t poseKey = WorldPoseKey(transform);
        if (poseKey == body->m_syncedPoseKey) {
            continue;
        }
        // Stored even if the pose turns out to be within tolerance, so the same small change is
        // not measured again on every sync.
        body->m_syncedPoseKey = poseKey;
        const glm::vec3 position = transform.Position();
        const glm::quat rotation = transform.Rotation();
        // Measured against the last pose exchanged, which stays put when a change is skipped, so
        // small moves add up: two shifts of 0.6e-5 along one axis are ignored once, then sent
        // together as 1.2e-5.
        if (SamePose(position, rotation, body->m_syncedPosition, body->m_syncedRotation)) {
            continue;
        }
        // The game moved the transform: kinematic bodies travel there within the step, others jump.
        if (body->m_settings.isKinematic) {
            m_world.MovePosition(body->m_body, position);
            m_world.MoveRotation(body->m_body, rotation);
        } else {
            m_world.SetPosition(body->m_body, position);
            m_world.SetRotation(body->m_body, rotation);
        }
        body->m_syncedPosition = position;
        body->m_syncedRotation = rotation;
    }
}

void PhysicsSystem::SyncCollider(Collider& collider) {
    // Searching up the parents is only needed after a body came or went; otherwise the last
    // carrier is taken as still right.
    Rigidbody* carrier = m_carriersDirty ? CarrierOf(collider) : collider.m_appliedBody;
    // Most colliders ride on bodies that only physics moves: their relative pose stays, nothing to read.
    const std::uint64_t poseKey = RelativePoseKey(collider, carrier);
    if (carrier != collider.m_appliedBody || poseKey != collider.m_appliedPoseKey) {
        SyncColliderPose(collider, carrier);
        collider.m_appliedPoseKey = poseKey;
    }
    const GameObject& object = collider.GetGameObject();
    if (object.Layer() != collider.m_appliedLayer) {
        m_world.SetLayer(collider.m_id, object.Layer());
        collider.m_appliedLayer = object.Layer();
    }
    if (object.Tag() != collider.m_appliedTag) {
        m_world.SetTag(collider.m_id, object.Tag());
        collider.m_appliedTag = object.Tag();
    }
    // New components may listen for what the old ones did not: every report is made again until a
    // delivery shows nobody hears it.
    if (const std::uint64_t revision = ReceiversRevision(collider, carrier);
        revision != collider.m_receiversRevision) {
        m_world.SetReports(collider.m_id, ContactEvents::All);
        collider.m_receiversRevision = revision;
    }
}

void PhysicsSystem::SyncColliderPose(Collider& collider, Rigidbody* carrier) {
    const auto [position, rotation] = PoseFor(collider, carrier);
    if (carrier != collider.m_appliedBody) {
        // Sent even if the numbers match the old pose, since they are now measured in another
        // frame: the new carrier's, or the world's when there is none.
        m_world.AttachCollider(collider.m_id, carrier ? carrier->m_body : BodyId{}, position, rotation);
        collider.m_appliedBody = carrier;
        collider.m_appliedPosition = position;
        collider.m_appliedRotation = rotation;
    } else if (!SamePose(position, rotation, collider.m_appliedPosition, collider.m_appliedRotation)) {
        m_world.SetPose(collider.m_id, position, rotation);
        collider.m_appliedPosition = position;
        collider.m_appliedRotation = rotation;
    }
    const glm::vec3 scale = collider.GetTransform().LossyScale();
    // Checked apart from the pose because the key also changes with scale alone, in which case the
    // pose comparison above finds nothing to send.
    if (glm::length(scale - collider.m_appliedScale) > kPositionTolerance) {
        m_world.SetScale(collider.m_id, scale);
        collider.m_appliedScale = scale;
    }
}

void PhysicsSystem::SyncJoint(CharacterJoint& joint) {
    // An id that is null or no longer valid leads to a new constraint, so a joint whose constraint
    // is gone from the world is made again at the next sync.
    if (m_world.IsValid(joint.m_id)) {
        return;
    }
    const Rigidbody* own = joint.GetComponent<Rigidbody>();
    const Rigidbody* connected = joint.m_connectedBody.Get();
    // Not ready, or joined to itself: nothing is made, and the next sync tries again. A joint
    // without a connected body goes ahead and is pinned to the world.
    if (!own || !own->m_system || own == connected || (connected && !connected->m_system)) {
        return;
    }
    CharacterJointSettings settings = joint.m_limits;
    settings.body = own->m_body;
    settings.connectedBody = connected ? connected->m_body : BodyId{};
    joint.m_id = m_world.CreateCharacterJoint(settings);
}

void PhysicsSystem::SyncFromWorld() {
    // Only awake bodies moved; a sleeping pile of debris costs nothing here.
    for (const BodyId id : m_world.MovedBodies()) {
        auto* body = static_cast<Rigidbody*>(m_world.BodyUserData(id));
        if (!body) {
            continue;
        }
        const glm::vec3 position = m_world.Position(body->m_body);
        const glm::quat rotation = m_world.Rotation(body->m_body);
        // Also skips bodies that moved less than the tolerance, which leaves their transforms and
        // pose revisions untouched.
        if (SamePose(position, rotation, body->m_syncedPosition, body->m_syncedRotation)) {
            continue;
        }
        Transform& transform = body->GetTransform();
        transform.SetPositionAndRotation(position, rotation);
        // Read back from the transform instead of taken from the world, because going through
        // parent transforms can round the values. Together with the new key, this stops the next
        // SyncBodies from sending physics' own result back as a jump.
        body->m_syncedPosition = transform.Position();
        body->m_syncedRotation = transform.Rotation();
        body->m_syncedPoseKey = WorldPoseKey(transform);
    }
}

Rigidbody* PhysicsSystem::CarrierOf(const Collider& collider) const {
    for (const Transform* node = &collider.GetTransform(); node; node = node->Parent()) {
        // Starts at the collider's own object, so the nearest body wins. Bodies not registered
        // with this system are passed over and the search goes on upwards; without a match the
        // collider is static.
        if (Rigidbody* body = node->GetGameObject().GetComponent<Rigidbody>();
            body && body->m_system == this) {
            return body;
        }
    }
    return nullptr;
}

RaycastHit PhysicsSystem::ToHit(const RaycastRecord& record) const {
    // If the component cannot be found, the hit still carries its point, normal and distance, with
    // the three pointers null.
    Collider* collider = ColliderFor(m_world, record.collider);
    return {record.point,
            record.normal,
            record.distance,
            collider,
            collider ? collider->AttachedRigidbody() : nullptr,
            collider ? &collider->GetTransform() : nullptr};
}

Collider* PhysicsSystem::ColliderFor(const PhysicsWorld& world, ColliderId id) {
    // Validity comes first, since an id may outlive its collider, for instance when an earlier
    // handler destroyed it.
    return world.IsValid(id) ? static_cast<Collider*>(world.UserData(id)) : nullptr;
}

namespace {

Collision ToCollision(const CollisionReport& report, Collider& self, Collider& other) {
    Collision collision;
    // Seen from the receiver: the top-level fields describe the other object, while each contact
    // names the receiver's collider first and the other second.
    collision.collider = &other;
    collision.rigidbody = other.AttachedRigidbody();
    collision.gameObject = &other.GetGameObject();
    collision.transform = &other.GetTransform();
    collision.relativeVelocity = report.relativeVelocity;
    collision.contacts.reserve(report.contacts.size());
    for (const ContactPointRecord& point : report.contacts) {
        collision.contacts.push_back({point.point, point.normal, point.separation, &self, &other});
    }
    return collision;
}

} // namespace

void PhysicsSystem::DeliverCollision(const CollisionReport& report, const char* place, ContactEvents stage,
                                     void (Component::*method)(const Collision&)) {
    Collider* self = ColliderFor(m_world, report.collider);
    Collider* other = ColliderFor(m_world, report.otherCollider);
    // Either side may have been destroyed by a handler for an earlier report, in which case this
    // one is dropped. Dropping it does not count as unheard, so the collider's reports stay on.
    if (self && other) {
        const Collision collision = ToCollision(report, *self, *other);
        if (!Dispatch(*self, place, [&](Component& component) { (component.*method)(collision); })) {
            StopUnheard(report.collider, stage);
        }
    }
}

void PhysicsSystem::StopUnheard(ColliderId collider, ContactEvents stage) {
    if (m_world.IsValid(collider)) {
        // Clears just this stage and only for this collider; the other collider of the pair keeps
        // its own set. SyncCollider turns everything on again when components change.
        m_world.SetReports(collider, m_world.Reports(collider) & ~stage);
    }
}

void PhysicsSystem::DeliverTrigger(const TriggerReport& report, const char* place, ContactEvents stage,
                                   void (Component::*method)(Collider&)) {
    Collider* self = ColliderFor(m_world, report.collider);
    Collider* other = ColliderFor(m_world, report.otherCollider);
    if (self && other &&
        !Dispatch(*self, place, [&](Component& component) { (component.*method)(*other); })) {
        StopUnheard(report.collider, stage);
    }
}

void PhysicsSystem::OnCollisionEnter(const CollisionReport& report) {
    // The stage must match the callback: it is what gets switched off when nobody hears, so a
    // wrong pairing would silence a different event. The five methods below follow the same rule.
    DeliverCollision(report, "OnCollisionEnter", ContactEvents::CollisionEnter, &Component::OnCollisionEnter);
}

void PhysicsSystem::OnCollisionStay(const CollisionReport& report) {
    DeliverCollision(report, "OnCollisionStay", ContactEvents::CollisionStay, &Component::OnCollisionStay);
}

void PhysicsSystem::OnCollisionExit(const CollisionReport& report) {
    DeliverCollision(report, "OnCollisionExit", ContactEvents::CollisionExit, &Component::OnCollisionExit);
}

void PhysicsSystem::OnTriggerEnter(const TriggerReport& report) {
    DeliverTrigger(report, "OnTriggerEnter", ContactEvents::TriggerEnter, &Component::OnTriggerEnter);
}

void PhysicsSystem::OnTriggerStay(const TriggerReport& report) {
    DeliverTrigger(report, "OnTriggerStay", ContactEvents::TriggerStay, &Component::OnTriggerStay);
}

void PhysicsSystem::OnTriggerExit(const TriggerReport& report) {
    DeliverTrigger(report, "OnTriggerExit", ContactEvents::TriggerExit, &Component::OnTriggerExit);
}

} // namespace engine
