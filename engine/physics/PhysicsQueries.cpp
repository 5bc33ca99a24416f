/*
 * Answers ray and sphere queries by running Bullet's own tests with callbacks that filter and
 * collect the hits. Filtering has two stages: whole objects are refused on their combined layers
 * before any exact test, then each hit is resolved to one collider and checked again. Results
 * carry handles rather than Bullet pointers, so they can be kept after the query. The Bullet world
 * and the registry must agree when a query starts, which PhysicsScene::Queries ensures by flushing
 * pending changes first.
 */
#include "engine/physics/PhysicsQueries.h"

#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsRegistry.h"

#include <algorithm>

namespace engine {
namespace {

/// The filter test shared by every query: broadphase objects first, then the collider a hit resolves to.
class QueryMatcher {
public:
    QueryMatcher(const PhysicsRegistry& registry, QueryFilter filter)
        : m_registry(registry), m_filter(filter) {}

    // A coarse test that may let too much through. A body with colliders on layers 0 and 2 has
    // layer bits 5, so a mask of 4 admits it, and a hit on its layer 0 collider is refused later
    // by Accept.
    bool MayHit(const btBroadphaseProxy& proxy) const {
        const auto& object = *static_cast<const btCollisionObject*>(proxy.m_clientObject);
        if (PhysicsRegistry::KindOf(object) == PhysicsObjectKind::Foreign) {
            return false;
        }
        return (m_registry.LayersOf(object) & m_filter.layerMask) != 0;
    }

    /// The collider that was hit when it passes the filter, else null.
    ColliderId Accept(const btCollisionObject& object, int childIndex) const {
        const ColliderId id = m_registry.ColliderOf(object, childIndex);
        const ColliderRecord* collider = m_registry.Colliders().Find(id);
        // A collider destroyed inside a report handler stays in the Bullet world until delivery
        // ends, so it has to be hidden from queries here.
        if (!collider || collider->pendingDestroy ||
            ((1u << collider->settings.layer) & m_filter.layerMask) == 0 ||
            (collider->settings.isTrigger && !m_filter.hitTriggers)) {
            return {};
        }
        return id;
    }

    // The id must be live, since the lookup result is used unchecked; callers pass only what
    // Accept has just returned. A static collider gives a null body.
    BodyId BodyOf(ColliderId id) const { return m_registry.Colliders().Find(id)->settings.body; }

private:
    const PhysicsRegistry& m_registry;
    QueryFilter m_filter;
};

/// Collects ray hits; keeps only the nearest when asked to.
class RayCollector : public btCollisionWorld::RayResultCallback {
public:
    RayCollector(const QueryMatcher& matcher, const btVector3& from, const btVector3& to, float length,
                 bool firstOnly)
        : m_matcher(matcher), m_from(from), m_to(to), m_length(length), m_firstOnly(firstOnly) {}

    // Replaces Bullet's own group and mask test, so the query's layer mask alone decides which
    // objects are tried.
    bool needsCollision(btBroadphaseProxy* proxy) const override { return m_matcher.MayHit(*proxy); }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        // For a compound shape Bullet reports the child's index in the triangle field. Plain
        // shapes may come without shape info, and -1 then means no child.
        const int childIndex = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        const ColliderId id = m_matcher.Accept(*result.m_collisionObject, childIndex);
        if (id.IsNull()) {
            // Leaving the fraction as it was keeps the ray at its present length, so a refused
            // trigger does not hide what lies behind it.
            return m_closestHitFraction;
        }
        const btVector3 normal =
            normalInWorldSpace
                ? result.m_hitNormalLocal
                : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        const float fraction = result.m_hitFraction;
        // The fraction runs from 0 at the origin to 1 at the far end, so 0.25 on a 20 metre ray is
        // a distance of 5. This holds only for a unit direction.
        RaycastRecord hit{FromBullet(m_from.lerp(m_to, fraction)), FromBullet(normal.normalized()),
                          fraction * m_length, id, m_matcher.BodyOf(id)};
        if (m_firstOnly) {
            hits.assign(1, hit);
            // Shortens the ray to this hit, so Bullet reports only nearer ones from now on and
            // each replaces the last. When all hits are wanted the fraction stays at 1 and the
            // full ray is searched.
            m_closestHitFraction = fraction;
        } else {
            hits.push_back(hit);
        }
        m_collisionObject = result.m_collisionObject;
        return m_closestHitFraction;
    }

    std::vector<RaycastRecord> hits;

private:
    const QueryMatcher& m_matcher;
    btVector3 m_from;
    btVector3 m_to;
    float m_length;
    bool m_firstOnly;
};

/// Collects the colliders a query sphere overlaps.
class OverlapCollector : public btCollisionWorld::ContactResultCallback {
public:
    OverlapCollector(const QueryMatcher& matcher, const btCollisionObject& probe)
        : m_matcher(matcher), m_probe(probe) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return m_matcher.MayHit(*proxy); }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrapper0, int,
                             int index0, const btCollisionObjectWrapper* wrapper1, int, int index1) override {
        // Bullet also creates points for shapes that are close but still apart, with a positive
        // distance. Exact touching, at 0, counts as overlap.
        if (point.getDistance() > 0.0f) {
            return 0.0f;
        }
        // Bullet may pass the probe as either object, so the other side and its child index are
        // picked together.
        const bool firstIsProbe = wrapper0->getCollisionObject() == &m_probe;
        const btCollisionObjectWrapper* other = firstIsProbe ? wrapper1 : wrapper0;
        const ColliderId id = m_matcher.Accept(*other->getCollisionObject(), firstIsProbe ? index1 : index0);
        // One collider can yield several contact points but is listed once.
        if (!id.IsNull() && std::find(found.begin(), found.end(), id) == found.end()) {
            found.push_back(id);
        }
        return 0.0f;
    }

    std::vector<ColliderId> found;

private:
    const QueryMatcher& m_matcher;
    const btCollisionObject& m_probe;
};

} // namespace

std::optional<RaycastRecord> PhysicsQueries::RaycastFirst(const glm::vec3& origin, const glm::vec3& direction,
                                                          float maxDistance, QueryFilter filter) const {
    auto hits = Raycast(origin, direction, maxDistance, filter, true);
    if (hits.empty()) {
        return std::nullopt;
    }
    return hits.front();
}

std::vector<RaycastRecord> PhysicsQueries::RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                                      float maxDistance, QueryFilter filter) const {
    auto hits = Raycast(origin, direction, maxDistance, filter, false);
    // Bullet reports hits in the order it visits objects, not by distance. Hits at equal distance
    // keep that order.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastRecord& a, const RaycastRecord& b) { return a.distance < b.distance; });
    return hits;
}

std::vector<RaycastRecord> PhysicsQueries::Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                                   float maxDistance, QueryFilter filter,
                                                   bool firstOnly) const {
    const QueryMatcher matcher(m_registry, filter);
    const btVector3 from = ToBullet(origin);
    const btVector3 to = ToBullet(origin + direction * maxDistance);
    RayCollector collector(matcher, from, to, maxDistance, firstOnly);
    m_world.rayTest(from, to, collector);
    // A member of a local object is not moved implicitly on return, so the move avoids copying the
    // hits.
    return std::move(collector.hits);
}

std::vector<ColliderId> PhysicsQueries::SphereOverlap(const glm::vec3& centre, float radius,
                                                      QueryFilter filter) const {
    btSphereShape sphere(radius);
    // The probe is never added to the world, so it needs no removal and cannot be found by its own
    // query.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(centre)));
    const QueryMatcher matcher(m_registry, filter);
    OverlapCollector collector(matcher, probe);
    m_world.contactTest(&probe, collector);
    return std::move(collector.found);
}

} // namespace engine
