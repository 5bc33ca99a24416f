#pragma once

#include "engine/physics/PhysicsHandle.h"

#include <btBulletCollisionCommon.h>
#include <glm/vec3.hpp>

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class PhysicsRegistry;

/// One point of a touching pair; the normal points from collider b towards collider a.
struct TrackedPoint {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float separation = 0.0f;
};

/// Two colliders that touch after a step.
struct TrackedPair {
    ColliderId a;
    ColliderId b;
    bool isTrigger = false;
    /// They touched after the previous step too.
    bool wasTouching = false;
    std::uint32_t firstPoint = 0;
    std::uint32_t pointCount = 0;
};

/// Reads the contact manifolds after each step and compares this step's touching pairs with the last
/// step's, so the world can tell entered, staying and ended contacts apart. Pairs are kept sorted by their
/// colliders, which makes the comparison a merge and the report order independent of Bullet's.
class ContactTracker {
public:
    void Gather(btDispatcher& dispatcher, const PhysicsRegistry& registry);
    /// The pairs touching now, sorted.
    const std::vector<TrackedPair>& Current() const { return m_current; }
    /// The pairs that touched after the previous step and no longer do.
    const std::vector<TrackedPair>& Ended() const { return m_ended; }
    /// The points of a current pair.
    std::span<const TrackedPoint> PointsOf(const TrackedPair& pair) const {
        return {m_points.data() + pair.firstPoint, pair.pointCount};
    }

private:
    /// A point before it is grouped with the other points of its pair.
    struct LoosePoint {
        ColliderId a;
        ColliderId b;
        bool isTrigger;
        /// Order of discovery, so equal pairs keep their points in Bullet's order.
        std::uint32_t sequence;
        TrackedPoint point;
    };

    void GroupPoints();
    void MarkContinuing();

    std::vector<TrackedPair> m_current;
    std::vector<TrackedPair> m_previous;
    std::vector<TrackedPair> m_ended;
    std::vector<TrackedPoint> m_points;
    std::vector<LoosePoint> m_loosePoints;
};

} // namespace engine
