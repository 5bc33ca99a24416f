/*
 * Translates Bullet collision objects back into the engine's records. Each object carries its kind
 * and its slot index in Bullet's two user indices, and the lookups turn these into a handle, a
 * body or layer bits. Objects that carry no such tag resolve to null or to no layers.
 */
#include "engine/physics/PhysicsRegistry.h"

namespace engine {

// Only the slot is stored, not the generation, so a tagged object must not outlive its record: a
// later occupant of the slot would be taken for it.
void PhysicsRegistry::TagObject(btCollisionObject& object, PhysicsObjectKind kind, std::uint32_t index) {
    object.setUserIndex(static_cast<int>(kind));
    object.setUserIndex2(static_cast<int>(index));
}

PhysicsObjectKind PhysicsRegistry::KindOf(const btCollisionObject& object) {
    return static_cast<PhysicsObjectKind>(object.getUserIndex());
}

ColliderId PhysicsRegistry::ColliderOf(const btCollisionObject& object, int childIndex) const {
    const auto index = static_cast<std::uint32_t>(object.getUserIndex2());
    switch (KindOf(object)) {
    case PhysicsObjectKind::Collider:
        return m_colliders.HandleAt(index);
    case PhysicsObjectKind::Body: {
        const BodyRecord* body = m_bodies.Find(m_bodies.HandleAt(index));
        if (!body) {
            return {};
        }
        const auto& children = body->solidChildren;
        // Without a compound the body uses its single collider's shape directly and childIndex is
        // ignored, or it has the empty shape and nothing to return.
        if (!body->compound) {
            return children.size() == 1 ? children.front() : ColliderId{};
        }
        // Child indices match solidChildren because PhysicsScene::BuildBodyShape fills both in the
        // same order.
        return childIndex >= 0 && static_cast<std::size_t>(childIndex) < children.size()
                   ? children[childIndex]
                   : ColliderId{};
    }
    case PhysicsObjectKind::Foreign:
        break;
    }
    return {};
}

BodyId PhysicsRegistry::BodyOf(const btCollisionObject& object) const {
    const auto index = static_cast<std::uint32_t>(object.getUserIndex2());
    switch (KindOf(object)) {
    case PhysicsObjectKind::Body:
        return m_bodies.HandleAt(index);
    case PhysicsObjectKind::Collider: {
        const ColliderRecord* collider = m_colliders.Find(m_colliders.HandleAt(index));
        return collider ? collider->settings.body : BodyId{};
    }
    case PhysicsObjectKind::Foreign:
        break;
    }
    return {};
}

// A body answers with the union of its solid colliders' layers: colliders on layers 1 and 3 give 2
// | 8 = 10.
std::uint32_t PhysicsRegistry::LayersOf(const btCollisionObject& object) const {
    const auto index = static_cast<std::uint32_t>(object.getUserIndex2());
    switch (KindOf(object)) {
    case PhysicsObjectKind::Body: {
        const BodyRecord* body = m_bodies.Find(m_bodies.HandleAt(index));
        return body ? body->layerBits : 0u;
    }
    case PhysicsObjectKind::Collider: {
        const ColliderRecord* collider = m_colliders.Find(m_colliders.HandleAt(index));
        return collider ? 1u << collider->settings.layer : 0u;
    }
    case PhysicsObjectKind::Foreign:
        break;
    }
    return 0u;
}

} // namespace engine
