/*
 * Turns Bullet's contact manifolds into sorted collider pairs and compares them with the last
 * step's. Gather collects loose points, GroupPoints sorts them into pairs with a range of points
 * each, and MarkContinuing merges the new list with the old. It must run once per step, since each
 * call makes the current pairs the previous ones. The merge relies on both lists being in KeyOf
 * order.
 */
#include "engine/physics/ContactTracker.h"

#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsRegistry.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace engine {
namespace {

// The generation is part of the key, so a new collider in a reused slot makes a new pair instead
// of continuing the old one.
auto KeyOf(ColliderId a, ColliderId b) {
    return std::make_tuple(a.index, a.generation, b.index, b.generation);
}

// Orders by index, then generation, as KeyOf does, so a pair is stored the same way whichever side
// Bullet lists first.
bool Precedes(ColliderId a, ColliderId b) {
    return std::tie(a.index, a.generation) < std::tie(b.index, b.generation);
}

constexpr ContactEvents kTriggerReports =
    ContactEvents::TriggerEnter | ContactEvents::TriggerStay | ContactEvents::TriggerExit;
constexpr ContactEvents kCollisionReports =
    ContactEvents::CollisionEnter | ContactEvents::CollisionStay | ContactEvents::CollisionExit;

bool IsTrigger(const PhysicsRegistry& registry, ColliderId id) {
    // An id the registry no longer knows counts as solid here; IsHeard then rejects its pair.
    const ColliderRecord* collider = registry.Colliders().Find(id);
    return collider && collider->settings.isTrigger;
}

/// Whether either side wants any report of the pair's kind; pairs nobody hears are not tracked.
bool IsHeard(const PhysicsRegistry& registry, ColliderId a, ColliderId b, bool isTrigger) {
    const ColliderRecord* first = registry.Colliders().Find(a);
    const ColliderRecord* second = registry.Colliders().Find(b);
    if (!first || !second) {
        return false;
    }
    const ContactEvents kind = isTrigger ? kTriggerReports : kCollisionReports;
    return (first->settings.reports & kind) != ContactEvents::None ||
           (second->settings.reports & kind) != ContactEvents::None;
}

} // namespace

void ContactTracker::Gather(btDispatcher& dispatcher, const PhysicsRegistry& registry) {
    // Swapping keeps the buffers' capacity, so steady scenes stop allocating.
    std::swap(m_current, m_previous);
    m_current.clear();
    m_ended.clear();
    m_loosePoints.clear();

    const int manifoldCount = dispatcher.getNumManifolds();
    for (int m = 0; m < manifoldCount; ++m) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
        const btCollisionObject& object0 = *manifold->getBody0();
        const btCollisionObject& object1 = *manifold->getBody1();
        // Points of one manifold mostly share their child shapes, so the colliders are looked up once per
        // run.
        int lastIndex0 = -2;
        // Bullet uses -1 for shapes without children, so -2 differs from a real index and forces a
        // lookup at the first point.
        int lastIndex1 = -2;
        ColliderId collider0;
        ColliderId collider1;
        bool isTrigger = false;
        bool heard = false;
        bool ordered = true;
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            const btManifoldPoint& contact = manifold->getContactPoint(p);
            if (contact.m_index0 != lastIndex0 || contact.m_index1 != lastIndex1) {
                lastIndex0 = contact.m_index0;
                lastIndex1 = contact.m_index1;
                collider0 = registry.ColliderOf(object0, lastIndex0);
                collider1 = registry.ColliderOf(object1, lastIndex1);
                isTrigger = IsTrigger(registry, collider0) || IsTrigger(registry, collider1);
                heard = IsHeard(registry, collider0, collider1, isTrigger);
                ordered = Precedes(collider0, collider1);
            }
            const float separation = contact.getDistance();
            // Bullet keeps solid points only while they are within its contact threshold, and solves against
            // those, so each of them is a contact; triggers count only when they really overlap.
            if (!heard || (isTrigger && separation > 0.0f)) {
                continue;
            }
            // Bullet's normal points from object1 towards object0; pairs keep their colliders in id order.
            const glm::vec3 normal = FromBullet(contact.m_normalWorldOnB) * (ordered ? 1.0f : -1.0f);
            // The reported point lies halfway between the two surfaces' witness points, so it does
            // not depend on which side is first.
            const glm::vec3 point =
                (FromBullet(contact.getPositionWorldOnA()) + FromBullet(contact.getPositionWorldOnB())) *
                0.5f;
            // The sides are swapped together with the normal's sign. With colliders 7 and 3 as
            // object0 and object1, a becomes 3, b becomes 7, and the flipped normal points towards
            // 3.
            m_loosePoints.push_back({ordered ? collider0 : collider1,
                                     ordered ? collider1 : collider0,
                                     isTrigger,
                                     static_cast<std::uint32_t>(m_loosePoints.size()),
                                     {point, normal, separation}});
        }
    }
    GroupPoints();
    MarkContinuing();
}

void ContactTracker::GroupPoints() {
    // One pair's points can come from separate manifolds, so sorting brings them together. The
    // sequence breaks ties because std::sort is not stable.
    std::sort(m_loosePoints.begin(), m_loosePoints.end(), [](const LoosePoint& x, const LoosePoint& y) {
        return std::tuple_cat(KeyOf(x.a, x.b), std::make_tuple(x.sequence)) <
               std::tuple_cat(KeyOf(y.a, y.b), std::make_tuple(y.sequence));
    });
    m_points.resize(m_loosePoints.size());
    for (std::size_t i = 0; i < m_loosePoints.size(); ++i) {
        const LoosePoint& loose = m_loosePoints[i];
        // A change of key starts a new pair at this point. Sorted points of pairs P, P, Q give P
        // first point 0 and count 2, and Q first point 2 and count 1.
        if (m_current.empty() || m_current.back().a != loose.a || m_current.back().b != loose.b) {
            m_current.push_back({loose.a, loose.b, loose.isTrigger, false, static_cast<std::uint32_t>(i), 0});
        }
        ++m_current.back().pointCount;
        // Points are overwritten every step, so the ranges in ended pairs no longer refer to their
        // own points.
        m_points[i] = loose.point;
    }
}

void ContactTracker::MarkContinuing() {
    // One pass over both lists: with previous A, C and current B, C, A has no match and ends, B is
    // stepped over and stays new, and C is marked as touching before.
    auto current = m_current.begin();
    for (const TrackedPair& before : m_previous) {
        const auto beforeKey = KeyOf(before.a, before.b);
        while (current != m_current.end() && KeyOf(current->a, current->b) < beforeKey) {
            ++current;
        }
        if (current != m_current.end() && KeyOf(current->a, current->b) == beforeKey) {
            current->wasTouching = true;
        } else {
            m_ended.push_back(before);
        }
    }
}

} // namespace engine
