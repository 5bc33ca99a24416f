/*
 * Registers the sphere collider under its base type and follows each radius change with a
 * ShapeChanged call.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/core/TypeRegistry.h"

namespace engine {
namespace {

const auto kSphereColliderType = TypeRegistration<SphereCollider>("SphereCollider").Base<Collider>();

} // namespace

void SphereCollider::SetRadius(float radius) {
    m_radius = radius;
    ShapeChanged();
}

} // namespace engine
