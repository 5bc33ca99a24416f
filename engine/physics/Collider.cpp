/*
 * Keeps collider settings on the component and mirrors them into the physics world. Setters always
 * store the value and forward it only while m_system is set, so changes made while disabled stay
 * in the members.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine {
namespace {

const auto kColliderType = TypeRegistration<Collider>("Collider").Base<Behaviour>();

} // namespace

void Collider::SetTrigger(bool isTrigger) {
    m_isTrigger = isTrigger;
    if (m_system) {
        m_system->World().SetTrigger(m_id, isTrigger);
    }
}

void Collider::SetCentre(const glm::vec3& centre) {
    m_centre = centre;
    if (m_system) {
        m_system->World().SetCentre(m_id, centre);
    }
}

void Collider::SetMaterial(const PhysicsMaterial& material) {
    m_material = material;
    if (m_system) {
        m_system->World().SetMaterial(m_id, material);
    }
}

Rigidbody* Collider::AttachedRigidbody() const {
    // m_appliedBody is what the world was last told, so it only counts while the collider is in
    // the world.
    return m_system ? m_appliedBody : nullptr;
}

void Collider::ShapeChanged() {
    if (m_system) {
        m_system->World().SetShape(m_id, Shape());
    }
}

void Collider::OnEnable() {
    if (Engine* engine = Engine::Current()) {
        engine->System<PhysicsSystem>().Add(*this);
    }
}

void Collider::OnDisable() {
    if (m_system) {
        m_system->Remove(*this);
    }
}

} // namespace engine
