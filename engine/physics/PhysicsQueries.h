#pragma once

#include "engine/physics/PhysicsHandle.h"
#include "engine/physics/RaycastRecord.h"

#include <btBulletCollisionCommon.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

class PhysicsRegistry;

/// What a query may find.
struct QueryFilter {
    std::uint32_t layerMask = 0xFFFFFFFFu;
    bool hitTriggers = true;
};

/// Ray and sphere queries over a Bullet world, filtered by layer and trigger flag.
class PhysicsQueries {
public:
    PhysicsQueries(btCollisionWorld& world, const PhysicsRegistry& registry)
        : m_world(world), m_registry(registry) {}

    /// Direction must be a unit vector.
    std::optional<RaycastRecord> RaycastFirst(const glm::vec3& origin, const glm::vec3& direction,
                                              float maxDistance, QueryFilter filter) const;
    /// Nearest first.
    std::vector<RaycastRecord> RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                          float maxDistance, QueryFilter filter) const;
    /// Every collider that overlaps the sphere, each once, in the order Bullet finds them.
    std::vector<ColliderId> SphereOverlap(const glm::vec3& centre, float radius, QueryFilter filter) const;

private:
    std::vector<RaycastRecord> Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                       QueryFilter filter, bool firstOnly) const;

    btCollisionWorld& m_world;
    const PhysicsRegistry& m_registry;
};

} // namespace engine
