#include "engine/physics/ContactTracker.h"

#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsRegistry.h"

#include <utility>

namespace engine {
namespace {

bool Precedes(ColliderId a, ColliderId b) {
    return a.index != b.index ? a.index < b.index : a.generation < b.generation;
}

bool IsTrigger(const PhysicsRegistry& registry, ColliderId id) {
    const ColliderRecord* collider = registry.Colliders().Find(id);
    return collider && collider->settings.isTrigger;
}

} // namespace

void ContactTracker::Gather(btDispatcher& dispatcher, const PhysicsRegistry& registry) {
    std::swap(m_current, m_previous);
    std::swap(m_currentIndex, m_previousIndex);
    m_current.clear();
    m_currentIndex.clear();
    m_loosePoints.clear();

    const int manifoldCount = dispatcher.getNumManifolds();
    for (int m = 0; m < manifoldCount; ++m) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
        const btCollisionObject& object0 = *manifold->getBody0();
        const btCollisionObject& object1 = *manifold->getBody1();
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            const btManifoldPoint& contact = manifold->getContactPoint(p);
            ColliderId collider0 = registry.ColliderOf(object0, contact.m_index0);
            ColliderId collider1 = registry.ColliderOf(object1, contact.m_index1);
            if (collider0.IsNull() || collider1.IsNull()) {
                continue;
            }
            const bool isTrigger = IsTrigger(registry, collider0) || IsTrigger(registry, collider1);
            const float separation = contact.getDistance();
            // Bullet keeps solid points only while they are within its contact threshold, and solves against
            // those, so each of them is a contact; triggers count only when they really overlap.
            if (isTrigger && separation > 0.0f) {
                continue;
            }
            // Bullet's normal points from object1 towards object0; pairs keep their colliders in id order.
            glm::vec3 normal = FromBullet(contact.m_normalWorldOnB);
            if (!Precedes(collider0, collider1)) {
                std::swap(collider0, collider1);
                normal = -normal;
            }
            const glm::vec3 point =
                (FromBullet(contact.getPositionWorldOnA()) + FromBullet(contact.getPositionWorldOnB())) *
                0.5f;
            m_loosePoints.push_back({PairFor(collider0, collider1, isTrigger), {point, normal, separation}});
        }
    }
    GroupPoints();
}

std::span<const TrackedPoint> ContactTracker::PointsOf(const TrackedPair& pair) const {
    if (pair.firstPoint + pair.pointCount > m_points.size()) {
        return {};
    }
    return {m_points.data() + pair.firstPoint, pair.pointCount};
}

std::uint32_t ContactTracker::PairFor(ColliderId a, ColliderId b, bool isTrigger) {
    const auto [found, added] =
        m_currentIndex.try_emplace(Key{a, b}, static_cast<std::uint32_t>(m_current.size()));
    if (added) {
        m_current.push_back({a, b, isTrigger, 0, 0});
    }
    return found->second;
}

void ContactTracker::GroupPoints() {
    // Counting sort: the points of each pair end up side by side, pairs in the order they were found.
    for (const LoosePoint& loose : m_loosePoints) {
        ++m_current[loose.pair].pointCount;
    }
    std::uint32_t offset = 0;
    for (TrackedPair& pair : m_current) {
        pair.firstPoint = offset;
        offset += pair.pointCount;
        pair.pointCount = 0;
    }
    m_points.resize(offset);
    for (const LoosePoint& loose : m_loosePoints) {
        TrackedPair& pair = m_current[loose.pair];
        m_points[pair.firstPoint + pair.pointCount++] = loose.point;
    }
}

} // namespace engine
