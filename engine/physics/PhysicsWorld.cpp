/*
 * Forwards id-based calls to a PhysicsScene after checking them, and turns glm values into Bullet
 * ones and back. Setters look up the record behind an id, write its settings, and then either
 * apply the change to the Bullet object at once or mark the id dirty in the scene. The stored
 * settings answer most getters, while poses and velocities are read from the Bullet body itself.
 * Stale ids are logged and give a neutral value or no effect, so callers get no exception from
 * that check. Step refuses to run inside itself or inside a contact report.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/log/Log.h"
#include "engine/physics/BodyMotion.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/ShapeBuilder.h"
#include "engine/time/Time.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <string>

namespace engine {
namespace {

/// Rays longer than this are cut: Bullet's ray test loses precision towards infinity.
constexpr float kMaxRayDistance = 1e5f;

// Logs a caller's error under the public method's name, e.g. "PhysicsWorld::SetMass: mass must be
// positive". It neither throws nor stops, so the caller has to return or pick a fallback itself.
void Misuse(std::string_view place, std::string_view problem) {
    Log::Error("PhysicsWorld::" + std::string(place) + ": " + std::string(problem));
}

// One NaN or infinite component is enough to fail. Most setters that test with this drop the call
// without logging.
bool IsFinite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Resolves an id for a public method and logs under that method's name when it fails. A record
// with pendingDestroy set is still in the registry but counts as gone, so a body cannot be used
// between the request to destroy it and its removal. Code that only wants to ask should use
// IsValid, which applies the same test without logging.
BodyRecord* FindBody(PhysicsScene& scene, BodyId id, std::string_view place) {
    BodyRecord* body = scene.Registry().Bodies().Find(id);
    if (!body || body->pendingDestroy) {
        Misuse(place, "the body is not valid");
        return nullptr;
    }
    return body;
}

// Same rule as FindBody, for colliders: a record waiting to be destroyed is reported as not valid.
ColliderRecord* FindCollider(PhysicsScene& scene, ColliderId id, std::string_view place) {
    ColliderRecord* collider = scene.Registry().Colliders().Find(id);
    if (!collider || collider->pendingDestroy) {
        Misuse(place, "the collider is not valid");
        return nullptr;
    }
    return collider;
}

/// A usable rotation from what the caller gave; null for a zero or broken quaternion.
std::optional<glm::quat> Normalised(const glm::quat& rotation, std::string_view place) {
    const float length = glm::length(rotation);
    // The lower bound keeps the division below from blowing up on a near-zero quaternion; the
    // finite test catches NaN and infinite components, which carry over into the length.
    if (!std::isfinite(length) || length < 1e-6f) {
        Misuse(place, "the rotation is not a valid quaternion");
        return std::nullopt;
    }
    // Any usable length is accepted and scaled to 1: (2, 0, 0, 0) has length 2 and becomes (1, 0,
    // 0, 0).
    return rotation / length;
}

/// The unit direction and usable length of a ray, or nothing when the ray cannot hit anything.
std::optional<std::pair<glm::vec3, float>> PrepareRay(const glm::vec3& origin, const glm::vec3& direction,
                                                      float maxDistance, std::string_view place) {
    const float length = glm::length(direction);
    // An infinite maxDistance is allowed and cut further down; only NaN is refused, because it
    // would pass the comparison with 0 and reach the query.
    if (!IsFinite(origin) || !std::isfinite(length) || length < 1e-8f || std::isnan(maxDistance)) {
        Misuse(place, "the ray needs a finite origin, a non-zero direction and a distance");
        return std::nullopt;
    }
    // A distance of 0 or less is an ordinary miss, not misuse, so nothing is logged.
    if (maxDistance <= 0.0f) {
        return std::nullopt;
    }
    // Direction (0, 0, 5) with distance 10 gives (0, 0, 1) and 10: the distance is in world units
    // and does not scale with the direction's length. An infinite distance becomes
    // kMaxRayDistance.
    return std::make_pair(direction / length, std::min(maxDistance, kMaxRayDistance));
}

// Changes only the origin or only the rotation of a body's pose: apply edits a copy of the current
// transform, which is then written back whole, so the other part is kept. With teleport set the
// jump carries no motion; without it Bullet can still see where the body came from.
template <typename Apply>
void SetTransformPart(PhysicsScene& scene, BodyRecord& record, bool teleport, Apply apply) {
    btRigidBody& body = *record.body;
    btTransform transform = body.getWorldTransform();
    apply(transform);
    body.setWorldTransform(transform);
    record.placedByCall = true;
    // Bullet works out a kinematic body's velocity from the difference between its interpolation
    // transform and its world transform. Making both equal gives a jump with no velocity; leaving
    // the old one in place lets a kinematic body push what it meets.
    if (teleport) {
        body.setInterpolationWorldTransform(transform);
    }
    // A body outside the world has no broadphase entry to update. For one inside, refreshing the
    // bounds now lets queries made before the next step find it at its new place.
    if (record.inWorld) {
        scene.World().updateSingleAabb(&body);
    }
    // A sleeping body would otherwise hang where it was put. Without the force argument Bullet
    // ignores this call for static and kinematic bodies.
    body.activate();
}

} // namespace

PhysicsWorld::PhysicsWorld() : m_scene(std::make_unique<PhysicsScene>()) {}

// Defined here because deleting the scene through its unique_ptr needs the complete PhysicsScene
// type, which this file includes.
PhysicsWorld::~PhysicsWorld() = default;

// Runs one step of the fixed length with no beforeReports hook; call Step directly to do work
// between the simulation and its reports.
void PhysicsWorld::FixedUpdate(const Time& time) {
    Step(time.FixedDeltaTime());
}

void PhysicsWorld::Step(float seconds, const std::function<void()>& beforeReports) {
    // A contact listener runs while the scene is still stepping, so calling Step from a report
    // would re-enter Bullet's world in the middle of its work.
    if (m_scene->IsStepping()) {
        Misuse("Step", "called from inside a step or a contact report");
        return;
    }
    // A step of 0 is refused as well, so a caller whose scaled time has stopped has to skip the
    // call rather than pass 0, or an error is logged.
    if (!std::isfinite(seconds) || seconds <= 0.0f) {
        Misuse("Step", "the step must be a positive number of seconds");
        return;
    }
    m_scene->Step(seconds, beforeReports);
}

glm::vec3 PhysicsWorld::Gravity() const {
    return FromBullet(m_scene->World().getGravity());
}

void PhysicsWorld::SetGravity(const glm::vec3& gravity) {
    if (!IsFinite(gravity)) {
        Misuse("SetGravity", "gravity must be finite");
        return;
    }
    m_scene->SetGravity(ToBullet(gravity));
}

int PhysicsWorld::SolverIterations() const {
    return m_scene->World().getSolverInfo().m_numIterations;
}

// The count belongs to the world's solver, so it affects every body and joint; more passes cost
// time and make contacts and joints stiffer.
void PhysicsWorld::SetSolverIterations(int iterations) {
    if (iterations < 1) {
        Misuse("SetSolverIterations", "at least one solver pass is needed");
        return;
    }
    m_scene->World().getSolverInfo().m_numIterations = iterations;
}

float PhysicsWorld::KillHeight() const {
    return m_scene->KillHeight();
}

void PhysicsWorld::SetKillHeight(float height) {
    // Only NaN is refused, since every comparison with it is false. Infinite heights are accepted.
    if (std::isnan(height)) {
        Misuse("SetKillHeight", "the height must be a number");
        return;
    }
    m_scene->SetKillHeight(height);
}

// Returns a reference to the scene's own list, not a copy. Copy it before making calls that may
// change the list while walking it.
const std::vector<BodyId>& PhysicsWorld::FallenBodies() const {
    return m_scene->FallenBodies();
}

const std::vector<BodyId>& PhysicsWorld::MovedBodies() const {
    return m_scene->MovedBodies();
}

void PhysicsWorld::SetContactListener(ContactListener* listener) {
    m_scene->SetListener(listener);
}

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    // SetIgnore does the range check and has to come first: shifting 1u by a negative number or by
    // 32 or more below would be undefined.
    if (!m_scene->Registry().Layers().SetIgnore(layerA, layerB, ignore)) {
        Misuse("IgnoreLayerCollision", "layers must be 0.." + std::to_string(kLayerCount - 1));
        return;
    }
    // One bit for each layer whose pairs changed: layers 2 and 5 give 4 | 32 = 36. When both are
    // the same layer the mask has a single bit.
    m_scene->MarkLayersDirty((1u << layerA) | (1u << layerB));
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
    return m_scene->Registry().Layers().Ignores(layerA, layerB);
}

// Bodies.

BodyId PhysicsWorld::CreateBody(const BodySettings& settings) {
    // Bad mass and bad rotation are replaced and logged rather than refused, so creation goes on
    // and still returns an id. The corrected values go into record.settings, which is why later
    // lines read those two from the record and not from the argument.
    BodyRecord record;
    record.settings = settings;
    if (!std::isfinite(settings.mass) || settings.mass <= 0.0f) {
        Misuse("CreateBody", "mass must be positive; using 1");
        record.settings.mass = 1.0f;
    }
    record.settings.rotation = Normalised(settings.rotation, "CreateBody").value_or(glm::quat(1, 0, 0, 0));
    record.emptyShape = std::make_unique<btEmptyShape>();
    const btRigidBody::btRigidBodyConstructionInfo info(record.settings.mass, nullptr,
                                                        record.emptyShape.get());
    record.body = std::make_unique<btRigidBody>(info);
    btRigidBody& body = *record.body;
    const btTransform pose = ToBullet(settings.position, record.settings.rotation);
    // No motion state was passed, so the pose is set directly. The interpolation transform is set
    // to match, or the body would seem to have travelled from the origin to its starting place.
    body.setWorldTransform(pose);
    body.setInterpolationWorldTransform(pose);
    // Negative thresholds are raised to 0 here, whereas SetSleepThresholds refuses them: a
    // velocity of -1 is stored as 0.
    record.settings.sleep =
        SleepThresholds{std::max(settings.sleep.velocity, 0.0f),
                        std::max(settings.sleep.angularVelocity, 0.0f), std::max(settings.sleep.time, 0.0f)};
    // Bullet takes only the two speeds per body; the sleep time stays in the settings.
    body.setSleepingThresholds(record.settings.sleep.velocity, record.settings.sleep.angularVelocity);
    body.setLinearVelocity(ToBullet(settings.velocity));
    body.setAngularVelocity(ToBullet(settings.angularVelocity));
    // The local reference to the Bullet body outlives this move, because the record holds it
    // through a unique_ptr and only the pointer moves. The local record is empty afterwards, so
    // the next lines use the id.
    const BodyId id = m_scene->Registry().Bodies().Insert(std::move(record));
    // The tag holds the registry index, which exists only after the insert.
    PhysicsRegistry::TagObject(body, PhysicsObjectKind::Body, id.index);
    // Set up now, so forces and velocities given before the first step see the body's settings.
    m_scene->ConfigureBody(*m_scene->Registry().Bodies().Find(id));
    m_scene->MarkDirty(id);
    return id;
}

void PhysicsWorld::DestroyBody(BodyId body) {
    if (FindBody(*m_scene, body, "DestroyBody")) {
        m_scene->RemoveBody(body);
    }
}

// The quiet counterpart of FindBody: the same test, with no log entry for a stale id.
bool PhysicsWorld::IsValid(BodyId body) const {
    const BodyRecord* record = m_scene->Registry().Bodies().Find(body);
    return record && !record->pendingDestroy;
}

// Returns a copy, so the caller may destroy or move colliders while walking it. Disabled colliders
// and triggers are listed too, as attaching is what puts them there.
std::vector<ColliderId> PhysicsWorld::CollidersOf(BodyId body) const {
    const BodyRecord* record = FindBody(*m_scene, body, "CollidersOf");
    return record ? record->colliders : std::vector<ColliderId>{};
}

glm::vec3 PhysicsWorld::Position(BodyId body) const {
    const BodyRecord* record = FindBody(*m_scene, body, "Position");
    return record ? FromBullet(record->body->getWorldTransform().getOrigin()) : glm::vec3(0.0f);
}

glm::quat PhysicsWorld::Rotation(BodyId body) const {
    const BodyRecord* record = FindBody(*m_scene, body, "Rotation");
    return record ? FromBullet(record->body->getWorldTransform().getRotation()) : glm::quat(1, 0, 0, 0);
}

// Teleports the body, kinematic or not: no velocity is derived from the jump. A non-finite
// position is dropped without a log entry.
void PhysicsWorld::SetPosition(BodyId body, const glm::vec3& position) {
    BodyRecord* record = FindBody(*m_scene, body, "SetPosition");
    if (record && IsFinite(position)) {
        SetTransformPart(*m_scene, *record, true, [&](btTransform& t) { t.setOrigin(ToBullet(position)); });
    }
}

void PhysicsWorld::SetRotation(BodyId body, const glm::quat& rotation) {
    BodyRecord* record = FindBody(*m_scene, body, "SetRotation");
    const auto unit = record ? Normalised(rotation, "SetRotation") : std::nullopt;
    if (unit) {
        SetTransformPart(*m_scene, *record, true, [&](btTransform& t) { t.setRotation(ToBullet(*unit)); });
    }
}

void PhysicsWorld::MovePosition(BodyId body, const glm::vec3& position) {
    BodyRecord* record = FindBody(*m_scene, body, "MovePosition");
    if (record && IsFinite(position)) {
        // Only a kinematic body is moved with its old interpolation transform kept, so Bullet
        // derives a velocity from the move. A dynamic body is teleported exactly as in SetPosition
        // and keeps its velocity.
        SetTransformPart(*m_scene, *record, !record->settings.isKinematic,
                         [&](btTransform& t) { t.setOrigin(ToBullet(position)); });
    }
}

void PhysicsWorld::MoveRotation(BodyId body, const glm::quat& rotation) {
    BodyRecord* record = FindBody(*m_scene, body, "MoveRotation");
    const auto unit = record ? Normalised(rotation, "MoveRotation") : std::nullopt;
    if (unit) {
        // The same choice as in MovePosition, so a turning kinematic body gets an angular velocity
        // that contacts can feel.
        SetTransformPart(*m_scene, *record, !record->settings.isKinematic,
                         [&](btTransform& t) { t.setRotation(ToBullet(*unit)); });
    }
}

glm::vec3 PhysicsWorld::Velocity(BodyId body) const {
    const BodyRecord* record = FindBody(*m_scene, body, "Velocity");
    return record ? FromBullet(record->body->getLinearVelocity()) : glm::vec3(0.0f);
}

void PhysicsWorld::SetVelocity(BodyId body, const glm::vec3& velocity) {
    BodyRecord* record = FindBody(*m_scene, body, "SetVelocity");
    if (record && IsFinite(velocity) && !record->settings.isKinematic) {
        // Multiplying by the linear factor removes motion along frozen axes: with a factor of (1,
        // 0, 1), a velocity of (3, 4, 5) is stored as (3, 0, 5).
        record->body->setLinearVelocity(ToBullet(velocity) * record->body->getLinearFactor());
        record->body->activate();
    }
}

glm::vec3 PhysicsWorld::AngularVelocity(BodyId body) const {
    const BodyRecord* record = FindBody(*m_scene, body, "AngularVelocity");
    return record ? FromBullet(record->body->getAngularVelocity()) : glm::vec3(0.0f);
}

void PhysicsWorld::SetAngularVelocity(BodyId body, const glm::vec3& angularVelocity) {
    BodyRecord* record = FindBody(*m_scene, body, "SetAngularVelocity");
    if (record && IsFinite(angularVelocity) && !record->settings.isKinematic) {
        record->body->setAngularVelocity(ToBullet(angularVelocity) * record->body->getAngularFactor());
        // Clamped after the factor has been applied, so spin about a frozen axis does not use up
        // part of the limit.
        BodyMotion::ClampAngularVelocity(*record->body, record->settings.maxAngularVelocity);
        record->body->activate();
    }
}

float PhysicsWorld::Mass(BodyId body) const {
    const BodyRecord* record = FindBody(*m_scene, body, "Mass");
    return record ? record->settings.mass : 0.0f;
}

void PhysicsWorld::SetMass(BodyId body, float mass) {
    BodyRecord* record = FindBody(*m_scene, body, "SetMass");
    if (!record) {
        return;
    }
    // Mass 0 is refused because Bullet reads it as a static body. To hold a body still use
    // SetKinematic or SetConstraints.
    if (!std::isfinite(mass) || mass <= 0.0f) {
        Misuse("SetMass", "mass must be positive");
        return;
    }
    record->settings.mass = mass;
    // The setting alone does not reach Bullet; ApplyMass pushes it to the body now instead of
    // waiting for a dirty rebuild.
    m_scene->ApplyMass(*record);
}

bool PhysicsWorld::UseGravity(BodyId body) const {
    const BodyRecord* record = FindBody(*m_scene, body, "UseGravity");
    return record && record->settings.useGravity;
}

void PhysicsWorld::SetUseGravity(BodyId body, bool useGravity) {
    if (BodyRecord* record = FindBody(*m_scene, body, "SetUseGravity")) {
        record->settings.useGravity = useGravity;
        m_scene->ApplyGravity(*record);
        // A sleeping body is not integrated, so without this it would stay in the air after
        // gravity is switched on.
        record->body->activate();
    }
}

bool PhysicsWorld::IsKinematic(BodyId body) const {
    const BodyRecord* record = FindBody(*m_scene, body, "IsKinematic");
    return record && record->settings.isKinematic;
}

void PhysicsWorld::SetKinematic(BodyId body, bool isKinematic) {
    BodyRecord* record = FindBody(*m_scene, body, "SetKinematic");
    // Setting the current value again changes nothing, which spares callers who set it every step
    // a rebuild of the body.
    if (record && record->settings.isKinematic != isKinematic) {
        record->settings.isKinematic = isKinematic;
        // From here on the body moves by what it is given, not by what it last had.
        record->body->setInterpolationWorldTransform(record->body->getWorldTransform());
        m_scene->MarkDirty(body);
    }
}

RigidbodyConstraints PhysicsWorld::Constraints(BodyId body) const {
    const BodyRecord* record = FindBody(*m_scene, body, "Constraints");
    return record ? record->settings.constraints : RigidbodyConstraints::None;
}

void PhysicsWorld::SetConstraints(BodyId body, RigidbodyConstraints constraints) {
    if (BodyRecord* record = FindBody(*m_scene, body, "SetConstraints")) {
        record->settings.constraints = constraints;
        btRigidBody& rigid = *record->body;
        BodyMotion::ApplyConstraints(rigid, constraints);
        // Constraints are applied first because the factors are read back here. Motion the body
        // already had along a newly frozen axis is dropped at once; motion along free axes is
        // kept.
        rigid.setLinearVelocity(rigid.getLinearVelocity() * rigid.getLinearFactor());
        rigid.setAngularVelocity(rigid.getAngularVelocity() * rigid.getAngularFactor());
    }
}

float PhysicsWorld::Drag(BodyId body) const {
    const BodyRecord* record = FindBody(*m_scene, body, "Drag");
    return record ? record->settings.drag : 0.0f;
}

void PhysicsWorld::SetDrag(BodyId body, float drag) {
    if (BodyRecord* record = FindBody(*m_scene, body, "SetDrag")) {
        // Negative, NaN and infinite values all end up as 0, so an infinite drag means no drag,
        // not a body that cannot move. Nothing is sent to Bullet here; the value is only stored.
        record->settings.drag = std::isfinite(drag) ? std::max(drag, 0.0f) : 0.0f;
    }
}

float PhysicsWorld::AngularDrag(BodyId body) const {
    const BodyRecord* record = FindBody(*m_scene, body, "AngularDrag");
    return record ? record->settings.angularDrag : 0.0f;
}

void PhysicsWorld::SetAngularDrag(BodyId body, float angularDrag) {
    if (BodyRecord* record = FindBody(*m_scene, body, "SetAngularDrag")) {
        record->settings.angularDrag = std::isfinite(angularDrag) ? std::max(angularDrag, 0.0f) : 0.0f;
    }
}

float PhysicsWorld::MaxAngularVelocity(BodyId body) const {
    const BodyRecord* record = FindBody(*m_scene, body, "MaxAngularVelocity");
    return record ? record->settings.maxAngularVelocity : 0.0f;
}

void PhysicsWorld::SetMaxAngularVelocity(BodyId body, float maxAngularVelocity) {
    if (BodyRecord* record = FindBody(*m_scene, body, "SetMaxAngularVelocity")) {
        // A negative limit becomes 0. The new limit is only stored here, so a body already
        // spinning faster is not slowed by this call.
        record->settings.maxAngularVelocity = std::max(maxAngularVelocity, 0.0f);
    }
}

CollisionDetectionMode PhysicsWorld::CollisionDetection(BodyId body) const {
    const BodyRecord* record = FindBody(*m_scene, body, "CollisionDetection");
    return record ? record->settings.collisionDetection : CollisionDetectionMode::Discrete;
}

void PhysicsWorld::SetCollisionDetection(BodyId body, CollisionDetectionMode mode) {
    if (BodyRecord* record = FindBody(*m_scene, body, "SetCollisionDetection")) {
        record->settings.collisionDetection = mode;
        BodyMotion::ApplyCollisionDetection(*record->body, mode);
    }
}

void PhysicsWorld::AddForce(BodyId body, const glm::vec3& force, ForceMode mode) {
    BodyRecord* record = FindBody(*m_scene, body, "AddForce");
    // A kinematic body ignores forces without a log entry, as does any body given a non-finite
    // one. The meaning of each mode is applied in BodyMotion.
    if (record && IsFinite(force) && !record->settings.isKinematic) {
        BodyMotion::AddForce(*record->body, force, mode);
    }
}

void PhysicsWorld::AddTorque(BodyId body, const glm::vec3& torque, ForceMode mode) {
    BodyRecord* record = FindBody(*m_scene, body, "AddTorque");
    if (record && IsFinite(torque) && !record->settings.isKinematic) {
        BodyMotion::AddTorque(*record->body, torque, mode);
    }
}

void PhysicsWorld::AddExplosionForce(BodyId body, float force, const glm::vec3& centre, float radius,
                                     float upwardsModifier, ForceMode mode) {
    BodyRecord* record = FindBody(*m_scene, body, "AddExplosionForce");
    if (record && std::isfinite(force) && IsFinite(centre) && std::isfinite(radius) &&
        std::isfinite(upwardsModifier) && !record->settings.isKinematic) {
        BodyMotion::AddExplosionForce(*record->body, force, centre, radius, upwardsModifier, mode);
    }
}

bool PhysicsWorld::IsSleeping(BodyId body) const {
    const BodyRecord* record = FindBody(*m_scene, body, "IsSleeping");
    // Only a body that is fully asleep counts. One that is slow enough and merely waiting for its
    // island to settle is still reported as awake.
    return record && record->body->getActivationState() == ISLAND_SLEEPING;
}

void PhysicsWorld::WakeUp(BodyId body) {
    BodyRecord* record = FindBody(*m_scene, body, "WakeUp");
    if (record && !record->settings.isKinematic) {
        record->body->activate(true);
    }
}

void PhysicsWorld::Sleep(BodyId body) {
    BodyRecord* record = FindBody(*m_scene, body, "Sleep");
    if (record && !record->settings.isKinematic) {
        // Velocities are cleared first, or the body would carry on with its old motion when
        // something wakes it.
        record->body->setLinearVelocity(btVector3(0.0f, 0.0f, 0.0f));
        record->body->setAngularVelocity(btVector3(0.0f, 0.0f, 0.0f));
        // The forced form is used because Bullet's plain setter leaves the state alone when
        // deactivation has been disabled for the body.
        record->body->forceActivationState(ISLAND_SLEEPING);
    }
}

SleepThresholds PhysicsWorld::GetSleepThresholds(BodyId body) const {
    const BodyRecord* record = FindBody(*m_scene, body, "GetSleepThresholds");
    return record ? record->settings.sleep : SleepThresholds{};
}

void PhysicsWorld::SetSleepThresholds(BodyId body, const SleepThresholds& thresholds) {
    BodyRecord* record = FindBody(*m_scene, body, "SetSleepThresholds");
    if (!record) {
        return;
    }
    // Written as a negated "all at least 0" so that NaN is refused too: a test for "below 0" would
    // let it through.
    if (!(thresholds.velocity >= 0.0f && thresholds.angularVelocity >= 0.0f && thresholds.time >= 0.0f)) {
        Misuse("SetSleepThresholds", "speeds and time must not be below 0");
        return;
    }
    record->settings.sleep = thresholds;
    record->body->setSleepingThresholds(thresholds.velocity, thresholds.angularVelocity);
}

void* PhysicsWorld::BodyUserData(BodyId body) const {
    const BodyRecord* record = FindBody(*m_scene, body, "BodyUserData");
    return record ? record->settings.userData : nullptr;
}

void PhysicsWorld::SetBodyUserData(BodyId body, void* userData) {
    if (BodyRecord* record = FindBody(*m_scene, body, "SetBodyUserData")) {
        record->settings.userData = userData;
    }
}

// Colliders.

ColliderId PhysicsWorld::CreateCollider(const ColliderSettings& settings) {
    // A bad shape or a stale body gives a null id and creates nothing, while a bad rotation or
    // layer further down is replaced and logged. All refusals come before the insert, so no
    // half-made collider is left in the registry.
    if (const std::string problem = ShapeBuilder::Validate(settings.shape); !problem.empty()) {
        Misuse("CreateCollider", problem);
        return {};
    }
    if (!settings.body.IsNull() && !FindBody(*m_scene, settings.body, "CreateCollider")) {
        return {};
    }
    ColliderRecord record;
    record.settings = settings;
    record.settings.rotation =
        Normalised(settings.rotation, "CreateCollider").value_or(glm::quat(1, 0, 0, 0));
    if (!LayerMatrix::IsValidLayer(settings.layer)) {
        Misuse("CreateCollider", "layer must be 0.." + std::to_string(kLayerCount - 1) + "; using 0");
        record.settings.layer = 0;
    }
    const ColliderId id = m_scene->Registry().Colliders().Insert(std::move(record));
    // A null body id finds no record, and the collider stands on its own. Otherwise the link is
    // kept on both sides, in the collider's settings and the body's list, and AttachCollider has
    // to change both together.
    if (BodyRecord* body = m_scene->Registry().Bodies().Find(settings.body)) {
        body->colliders.push_back(id);
    }
    // The Bullet side is not built here; the mark hands that to the scene.
    m_scene->MarkDirty(id);
    return id;
}

void PhysicsWorld::DestroyCollider(ColliderId collider) {
    if (FindCollider(*m_scene, collider, "DestroyCollider")) {
        m_scene->RemoveCollider(collider);
    }
}

bool PhysicsWorld::IsValid(ColliderId collider) const {
    const ColliderRecord* record = m_scene->Registry().Colliders().Find(collider);
    return record && !record->pendingDestroy;
}

ColliderSettings PhysicsWorld::Settings(ColliderId collider) const {
    const ColliderRecord* record = FindCollider(*m_scene, collider, "Settings");
    return record ? record->settings : ColliderSettings{};
}

BodyId PhysicsWorld::AttachedBody(ColliderId collider) const {
    const ColliderRecord* record = FindCollider(*m_scene, collider, "AttachedBody");
    return record ? record->settings.body : BodyId{};
}

bool PhysicsWorld::IsTrigger(ColliderId collider) const {
    const ColliderRecord* record = FindCollider(*m_scene, collider, "IsTrigger");
    return record && record->settings.isTrigger;
}

bool PhysicsWorld::IsEnabled(ColliderId collider) const {
    const ColliderRecord* record = FindCollider(*m_scene, collider, "IsEnabled");
    return record && record->settings.enabled;
}

int PhysicsWorld::Layer(ColliderId collider) const {
    const ColliderRecord* record = FindCollider(*m_scene, collider, "Layer");
    return record ? record->settings.layer : 0;
}

const std::string& PhysicsWorld::Tag(ColliderId collider) const {
    // The method returns a reference, so the fallback for a stale id must outlive the call. The
    // normal result refers to the record's own string, which SetTag changes and which lasts no
    // longer than the record.
    static const std::string none;
    const ColliderRecord* record = FindCollider(*m_scene, collider, "Tag");
    return record ? record->settings.tag : none;
}

void* PhysicsWorld::UserData(ColliderId collider) const {
    const ColliderRecord* record = FindCollider(*m_scene, collider, "UserData");
    return record ? record->settings.userData : nullptr;
}

PhysicsMaterial PhysicsWorld::Material(ColliderId collider) const {
    const ColliderRecord* record = FindCollider(*m_scene, collider, "Material");
    return record ? record->settings.material : PhysicsMaterial{};
}

void PhysicsWorld::SetMaterial(ColliderId collider, const PhysicsMaterial& material) {
    ColliderRecord* record = FindCollider(*m_scene, collider, "SetMaterial");
    if (!record) {
        return;
    }
    // The negated form also refuses NaN. The old material stays in place when any of the three
    // values is bad.
    if (!(material.friction >= 0.0f && material.rollingFriction >= 0.0f && material.bounciness >= 0.0f)) {
        Misuse("SetMaterial", "friction, rolling friction and bounciness must not be below 0");
        return;
    }
    record->settings.material = material;
    m_scene->ApplyMaterial(*record);
}

ContactEvents PhysicsWorld::Reports(ColliderId collider) const {
    const ColliderRecord* record = FindCollider(*m_scene, collider, "Reports");
    return record ? record->settings.reports : ContactEvents::None;
}

void PhysicsWorld::SetReports(ColliderId collider, ContactEvents reports) {
    if (ColliderRecord* record = FindCollider(*m_scene, collider, "SetReports")) {
        // Stored without marking the collider dirty, so it is cheap enough to call from within
        // contact delivery.
        record->settings.reports = reports;
    }
}

void PhysicsWorld::SetShape(ColliderId collider, const ColliderShape& shape) {
    ColliderRecord* record = FindCollider(*m_scene, collider, "SetShape");
    if (!record) {
        return;
    }
    // Checked before anything is stored, so a refused shape leaves the collider with the one it
    // had.
    if (const std::string problem = ShapeBuilder::Validate(shape); !problem.empty()) {
        Misuse("SetShape", problem);
        return;
    }
    record->settings.shape = shape;
    // Shape and scale changes set this flag as well as marking the collider; SetCentre only marks
    // it, since moving the centre leaves the geometry as it is.
    record->shapeDirty = true;
    m_scene->MarkDirty(collider);
}

void PhysicsWorld::SetCentre(ColliderId collider, const glm::vec3& centre) {
    ColliderRecord* record = FindCollider(*m_scene, collider, "SetCentre");
    if (record && IsFinite(centre)) {
        record->settings.centre = centre;
        m_scene->MarkDirty(collider);
    }
}

void PhysicsWorld::SetScale(ColliderId collider, const glm::vec3& scale) {
    ColliderRecord* record = FindCollider(*m_scene, collider, "SetScale");
    if (record && IsFinite(scale)) {
        record->settings.scale = scale;
        record->shapeDirty = true;
        m_scene->MarkDirty(collider);
    }
}

// Stores the pose, then does as little as the kind of collider allows. A solid collider on a body
// is marked for rebuilding, a free one already in the world is moved at once, and the rest, such
// as a trigger on a body, only have the new pose stored by this call.
void PhysicsWorld::SetPose(ColliderId collider, const glm::vec3& position, const glm::quat& rotation) {
    ColliderRecord* record = FindCollider(*m_scene, collider, "SetPose");
    const auto unit = record && IsFinite(position) ? Normalised(rotation, "SetPose") : std::nullopt;
    if (!unit) {
        return;
    }
    record->settings.position = position;
    record->settings.rotation = *unit;
    if (record->IsAttached() && !record->settings.isTrigger) {
        // Part of the body's shape: the body is rebuilt.
        m_scene->MarkDirty(collider);
    } else if (record->objectInWorld && !record->IsAttached()) {
        // The centre is scaled by component and then carried through the collider's frame: centre
        // (0, 1, 0) with scale (2, 3, 2) sits 3 units along the frame's own y axis, so it turns
        // with the collider.
        const btTransform offset(btQuaternion::getIdentity(),
                                 ToBullet(record->settings.centre * record->settings.scale));
        // The settings must be written before this point, because the frame is computed from the
        // record. The bounds update below then makes the move visible to queries before the next
        // step.
        record->object->setWorldTransform(m_scene->FrameTransform(*record) * offset);
        m_scene->World().updateSingleAabb(record->object.get());
    }
}

void PhysicsWorld::AttachCollider(ColliderId collider, BodyId body, const glm::vec3& position,
                                  const glm::quat& rotation) {
    ColliderRecord* record = FindCollider(*m_scene, collider, "AttachCollider");
    const auto unit = record && IsFinite(position) ? Normalised(rotation, "AttachCollider") : std::nullopt;
    // Everything is checked before the first change, so a refused call leaves the collider on its
    // previous body. A null body id is valid and detaches the collider.
    if (!unit || (!body.IsNull() && !FindBody(*m_scene, body, "AttachCollider"))) {
        return;
    }
    auto& bodies = m_scene->Registry().Bodies();
    if (BodyRecord* previous = bodies.Find(record->settings.body)) {
        // Erasing before the push below keeps the collider listed once even when it is attached
        // again to the same body; it just moves to the end of the list.
        std::erase(previous->colliders, collider);
        // The previous body loses part of its shape and has to be handled while the record still
        // names it; the next line overwrites that id.
        m_scene->PullBody(record->settings.body);
    }
    record->settings.body = body;
    record->settings.position = position;
    record->settings.rotation = *unit;
    if (BodyRecord* next = bodies.Find(body)) {
        next->colliders.push_back(collider);
    }
    m_scene->MarkDirty(collider);
}

void PhysicsWorld::SetTrigger(ColliderId collider, bool isTrigger) {
    ColliderRecord* record = FindCollider(*m_scene, collider, "SetTrigger");
    // The mark is set only on a real change, so setting the same value every step costs a lookup
    // and no rebuild.
    if (record && record->settings.isTrigger != isTrigger) {
        record->settings.isTrigger = isTrigger;
        m_scene->MarkDirty(collider);
    }
}

void PhysicsWorld::SetEnabled(ColliderId collider, bool enabled) {
    ColliderRecord* record = FindCollider(*m_scene, collider, "SetEnabled");
    if (record && record->settings.enabled != enabled) {
        record->settings.enabled = enabled;
        m_scene->MarkDirty(collider);
    }
}

void PhysicsWorld::SetLayer(ColliderId collider, int layer) {
    ColliderRecord* record = FindCollider(*m_scene, collider, "SetLayer");
    if (!record) {
        return;
    }
    // Unlike CreateCollider, which falls back to layer 0, this refuses a bad layer and keeps the
    // current one.
    if (!LayerMatrix::IsValidLayer(layer)) {
        Misuse("SetLayer", "layer must be 0.." + std::to_string(kLayerCount - 1));
        return;
    }
    if (record->settings.layer != layer) {
        record->settings.layer = layer;
        m_scene->MarkDirty(collider);
    }
}

void PhysicsWorld::SetTag(ColliderId collider, std::string tag) {
    if (ColliderRecord* record = FindCollider(*m_scene, collider, "SetTag")) {
        // Tags and user data play no part in the simulation, so neither setter marks the collider
        // dirty.
        record->settings.tag = std::move(tag);
    }
}

void PhysicsWorld::SetUserData(ColliderId collider, void* userData) {
    if (ColliderRecord* record = FindCollider(*m_scene, collider, "SetUserData")) {
        record->settings.userData = userData;
    }
}

glm::vec3 PhysicsWorld::WorldPosition(ColliderId collider) const {
    const ColliderRecord* record = FindCollider(*m_scene, collider, "WorldPosition");
    return record ? FromBullet(m_scene->FrameTransform(*record).getOrigin()) : glm::vec3(0.0f);
}

glm::quat PhysicsWorld::WorldRotation(ColliderId collider) const {
    const ColliderRecord* record = FindCollider(*m_scene, collider, "WorldRotation");
    return record ? FromBullet(m_scene->FrameTransform(*record).getRotation()) : glm::quat(1, 0, 0, 0);
}

// Joints.

JointId PhysicsWorld::CreateCharacterJoint(const CharacterJointSettings& settings) {
    BodyRecord* body = FindBody(*m_scene, settings.body, "CreateCharacterJoint");
    BodyRecord* connected = nullptr;
    // The connected body is looked up only when its id is not null, so a joint with one body logs
    // nothing and passes a null pointer on. A stale id for either body refuses the joint.
    if (!body || (!settings.connectedBody.IsNull() &&
                  !(connected = FindBody(*m_scene, settings.connectedBody, "CreateCharacterJoint")))) {
        return {};
    }
    if (settings.body == settings.connectedBody) {
        Misuse("CreateCharacterJoint", "a body cannot be jointed to itself");
        return {};
    }
    JointRecord record;
    record.body = settings.body;
    record.connectedBody = settings.connectedBody;
    record.constraint = m_scene->MakeConeTwist(*body, connected, settings);
    // The true argument turns off collisions between the two linked bodies, which usually overlap
    // at the joint and would otherwise be pushed apart against it. Bullet stores the raw pointer,
    // so the record must keep the constraint alive for as long as it is in the world.
    m_scene->World().addConstraint(record.constraint.get(), true);
    const JointId id = m_scene->Registry().Joints().Insert(std::move(record));
    // Both bodies list the joint, so it can be found from either end, for example when one of them
    // goes away.
    body->joints.push_back(id);
    if (connected) {
        connected->joints.push_back(id);
    }
    return id;
}

void PhysicsWorld::DestroyJoint(JointId joint) {
    if (!IsValid(joint)) {
        Misuse("DestroyJoint", "the joint is not valid");
        return;
    }
    m_scene->RemoveJoint(joint);
}

// Joints have no pending state in this check: one that is still in the registry is valid.
bool PhysicsWorld::IsValid(JointId joint) const {
    return m_scene->Registry().Joints().Find(joint) != nullptr;
}

// Queries.

std::optional<RaycastRecord> PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                                   float maxDistance, std::uint32_t layerMask,
                                                   bool hitTriggers) {
    // The prepared pair is the unit direction and the capped length. A refused ray and a ray that
    // hits nothing look the same to the caller; only the log tells them apart.
    const auto ray = PrepareRay(origin, direction, maxDistance, "Raycast");
    if (!ray) {
        return std::nullopt;
    }
    return m_scene->Queries().RaycastFirst(origin, ray->first, ray->second, {layerMask, hitTriggers});
}

std::vector<RaycastRecord> PhysicsWorld::RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                                    float maxDistance, std::uint32_t layerMask,
                                                    bool hitTriggers) {
    const auto ray = PrepareRay(origin, direction, maxDistance, "RaycastAll");
    if (!ray) {
        return {};
    }
    return m_scene->Queries().RaycastAll(origin, ray->first, ray->second, {layerMask, hitTriggers});
}

std::vector<ColliderId> PhysicsWorld::SphereOverlap(const glm::vec3& centre, float radius,
                                                    std::uint32_t layerMask, bool hitTriggers) {
    // A radius of 0 is allowed and tests a point. An infinite one is refused, unlike an infinite
    // ray distance, which is cut to a usable length.
    if (!IsFinite(centre) || !std::isfinite(radius) || radius < 0.0f) {
        Misuse("SphereOverlap", "the sphere needs a finite centre and a radius not below 0");
        return {};
    }
    return m_scene->Queries().SphereOverlap(centre, radius, {layerMask, hitTriggers});
}

} // namespace engine
