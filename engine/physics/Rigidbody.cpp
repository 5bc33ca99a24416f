/*
 * Gives a component two homes for its physics state: the stored settings and, while m_system is
 * set, a body in the physics world. Property setters write the settings first and then pass the
 * value on, so the plain getters in the header can answer without asking the world. Velocities and
 * poses change as the simulation steps, so their getters ask the world whenever there is a body.
 * OnEnable and OnDisable hand the component to PhysicsSystem and take it back.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine {
namespace {

// Runs during static initialisation, so the type is registered without any explicit call.
const auto kRigidbodyType = TypeRegistration<Rigidbody>("Rigidbody").Base<Component>();

} // namespace

// One null test on m_system guards m_body as well, since the system is set only while a body
// exists.
PhysicsWorld* Rigidbody::BodyWorld() const {
    return m_system ? &m_system->World() : nullptr;
}

void Rigidbody::SetMass(float mass) {
    // Zero, negative and NaN masses fail this test and leave the stored mass alone: after
    // SetMass(5) then SetMass(-1), Mass() still returns 5.
    if (mass > 0.0f) {
        m_settings.mass = mass;
    }
    if (PhysicsWorld* world = BodyWorld()) {
        world->SetMass(m_body, mass);
    }
}

void Rigidbody::SetUseGravity(bool useGravity) {
    m_settings.useGravity = useGravity;
    if (PhysicsWorld* world = BodyWorld()) {
        world->SetUseGravity(m_body, useGravity);
    }
}

void Rigidbody::SetKinematic(bool isKinematic) {
    m_settings.isKinematic = isKinematic;
    if (PhysicsWorld* world = BodyWorld()) {
        world->SetKinematic(m_body, isKinematic);
    }
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    m_settings.constraints = constraints;
    if (PhysicsWorld* world = BodyWorld()) {
        world->SetConstraints(m_body, constraints);
    }
}

void Rigidbody::SetDrag(float drag) {
    m_settings.drag = drag;
    if (PhysicsWorld* world = BodyWorld()) {
        world->SetDrag(m_body, drag);
    }
}

void Rigidbody::SetAngularDrag(float angularDrag) {
    m_settings.angularDrag = angularDrag;
    if (PhysicsWorld* world = BodyWorld()) {
        world->SetAngularDrag(m_body, angularDrag);
    }
}

void Rigidbody::SetMaxAngularVelocity(float maxAngularVelocity) {
    m_settings.maxAngularVelocity = maxAngularVelocity;
    if (PhysicsWorld* world = BodyWorld()) {
        world->SetMaxAngularVelocity(m_body, maxAngularVelocity);
    }
}

void Rigidbody::SetCollisionDetection(CollisionDetectionMode mode) {
    m_settings.collisionDetection = mode;
    if (PhysicsWorld* world = BodyWorld()) {
        world->SetCollisionDetection(m_body, mode);
    }
}

// The type needs its engine:: prefix because the member function SleepThresholds hides it inside
// the class.
void Rigidbody::SetSleepThresholds(const engine::SleepThresholds& thresholds) {
    m_settings.sleep = thresholds;
    if (PhysicsWorld* world = BodyWorld()) {
        world->SetSleepThresholds(m_body, thresholds);
    }
}

// With a body this is the simulated value; the stored one is only what was last set.
glm::vec3 Rigidbody::Velocity() const {
    return m_system ? m_system->World().Velocity(m_body) : m_settings.velocity;
}

void Rigidbody::SetVelocity(const glm::vec3& velocity) {
    m_settings.velocity = velocity;
    if (PhysicsWorld* world = BodyWorld()) {
        world->SetVelocity(m_body, velocity);
    }
}

glm::vec3 Rigidbody::AngularVelocity() const {
    return m_system ? m_system->World().AngularVelocity(m_body) : m_settings.angularVelocity;
}

void Rigidbody::SetAngularVelocity(const glm::vec3& angularVelocity) {
    m_settings.angularVelocity = angularVelocity;
    if (PhysicsWorld* world = BodyWorld()) {
        world->SetAngularVelocity(m_body, angularVelocity);
    }
}

glm::vec3 Rigidbody::Position() const {
    return m_system ? m_system->World().Position(m_body) : GetTransform().Position();
}

glm::quat Rigidbody::Rotation() const {
    return m_system ? m_system->World().Rotation(m_body) : GetTransform().Rotation();
}

void Rigidbody::SetPosition(const glm::vec3& position) {
    GetTransform().SetPosition(position);
    // Reads the transform back rather than keeping the argument, so the copy matches what the
    // transform reports even if conversion through a parent rounds it. A stale copy would make
    // this teleport look like a separate move of the transform.
    m_syncedPosition = GetTransform().Position();
    if (PhysicsWorld* world = BodyWorld()) {
        world->SetPosition(m_body, position);
    }
}

void Rigidbody::SetRotation(const glm::quat& rotation) {
    GetTransform().SetRotation(rotation);
    m_syncedRotation = GetTransform().Rotation();
    if (PhysicsWorld* world = BodyWorld()) {
        world->SetRotation(m_body, rotation);
    }
}

void Rigidbody::MovePosition(const glm::vec3& position) {
    // Without a body no step will carry the move out, so the transform jumps at once. With one,
    // the transform is left alone and follows the body after the step.
    if (!m_system) {
        GetTransform().SetPosition(position);
    }
    if (PhysicsWorld* world = BodyWorld()) {
        world->MovePosition(m_body, position);
    }
}

void Rigidbody::MoveRotation(const glm::quat& rotation) {
    if (!m_system) {
        GetTransform().SetRotation(rotation);
    }
    if (PhysicsWorld* world = BodyWorld()) {
        world->MoveRotation(m_body, rotation);
    }
}

// Without a body the force is dropped, not saved for later.
void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    if (PhysicsWorld* world = BodyWorld()) {
        world->AddForce(m_body, force, mode);
    }
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
    if (PhysicsWorld* world = BodyWorld()) {
        world->AddTorque(m_body, torque, mode);
    }
}

void Rigidbody::AddExplosionForce(float force, const glm::vec3& centre, float radius, float upwardsModifier,
                                  ForceMode mode) {
    if (PhysicsWorld* world = BodyWorld()) {
        world->AddExplosionForce(m_body, force, centre, radius, upwardsModifier, mode);
    }
}

bool Rigidbody::IsSleeping() const {
    // The null test must come first; without a body the answer is false.
    return m_system && m_system->World().IsSleeping(m_body);
}

void Rigidbody::WakeUp() {
    if (PhysicsWorld* world = BodyWorld()) {
        world->WakeUp(m_body);
    }
}

void Rigidbody::Sleep() {
    if (PhysicsWorld* world = BodyWorld()) {
        world->Sleep(m_body);
    }
}

void Rigidbody::OnEnable() {
    // With no current engine the component stays without a body, and its setters only store.
    if (Engine* engine = Engine::Current()) {
        engine->System<PhysicsSystem>().Add(*this);
    }
}

void Rigidbody::OnDisable() {
    // Uses the system that holds the body, not the current engine, which may be gone by now. The
    // test also covers an enable that found no engine.
    if (m_system) {
        m_system->Remove(*this);
    }
}

} // namespace engine
