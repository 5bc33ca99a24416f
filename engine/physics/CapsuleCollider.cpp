/*
 * Registers the capsule collider type; each setter stores its value first, because ShapeChanged
 * then builds the whole capsule from all three members through Shape().
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/core/TypeRegistry.h"

namespace engine {
namespace {

const auto kCapsuleColliderType = TypeRegistration<CapsuleCollider>("CapsuleCollider").Base<Collider>();

} // namespace

void CapsuleCollider::SetRadius(float radius) {
    m_radius = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    m_height = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int direction) {
    m_direction = direction;
    ShapeChanged();
}

} // namespace engine
