/*
 * Registers the box collider type and stores a new size before ShapeChanged, which reads it back
 * through Shape().
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/TypeRegistry.h"

namespace engine {
namespace {

const auto kBoxColliderType = TypeRegistration<BoxCollider>("BoxCollider").Base<Collider>();

} // namespace

void BoxCollider::SetSize(const glm::vec3& size) {
    m_size = size;
    ShapeChanged();
}

} // namespace engine
