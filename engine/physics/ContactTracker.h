#pragma once

#include "engine/physics/PhysicsHandle.h"

#include <btBulletCollisionCommon.h>
#include <glm/vec3.hpp>

#include <cstdint>
#include <span>
#include <unordered_map>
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
    std::uint32_t firstPoint = 0;
    std::uint32_t pointCount = 0;
};

/// Reads the contact manifolds after each step and keeps this step's touching pairs next to the last
/// step's, so the world can tell entered, staying and ended contacts apart.
class ContactTracker {
public:
    void Gather(btDispatcher& dispatcher, const PhysicsRegistry& registry);
    const std::vector<TrackedPair>& Current() const { return m_current; }
    const std::vector<TrackedPair>& Previous() const { return m_previous; }
    std::span<const TrackedPoint> PointsOf(const TrackedPair& pair) const;
    bool WasTouching(const TrackedPair& pair) const { return m_previousIndex.contains(KeyOf(pair)); }
    bool IsTouching(const TrackedPair& pair) const { return m_currentIndex.contains(KeyOf(pair)); }

private:
    struct Key {
        ColliderId a;
        ColliderId b;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const noexcept {
            return std::hash<ColliderId>{}(key.a) * 31u ^ std::hash<ColliderId>{}(key.b);
        }
    };
    /// A point before it is grouped with the other points of its pair.
    struct LoosePoint {
        std::uint32_t pair;
        TrackedPoint point;
    };

    static Key KeyOf(const TrackedPair& pair) { return {pair.a, pair.b}; }
    std::uint32_t PairFor(ColliderId a, ColliderId b, bool isTrigger);
    void GroupPoints();

    std::vector<TrackedPair> m_current;
    std::vector<TrackedPair> m_previous;
    std::unordered_map<Key, std::uint32_t, KeyHash> m_currentIndex;
    std::unordered_map<Key, std::uint32_t, KeyHash> m_previousIndex;
    std::vector<TrackedPoint> m_points;
    std::vector<LoosePoint> m_loosePoints;
};

} // namespace engine
