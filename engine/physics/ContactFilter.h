#pragma once

#include <btBulletCollisionCommon.h>

namespace engine {

class LayerMatrix;
class PhysicsRegistry;

/// Decides which object pairs the broadphase keeps: everything the layer matrix allows except pairs of
/// static colliders and pairs within one body. The layers travel in the proxies' filter group and mask,
/// so pairs of layers that ignore each other (debris among debris) are refused without a lookup. Kinematic
/// and trigger pairs are kept on purpose, so they report contacts (Bullet gives them no physical response).
class ContactFilter : public btOverlapFilterCallback {
public:
    explicit ContactFilter(const PhysicsRegistry& registry) : m_registry(registry) {}

    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;

    /// Lets the compound-shape child test consult the layer of each child shape.
    static void TagShape(btCollisionShape& shape, const LayerMatrix& layers, int layer);
    /// Installs the child-shape test Bullet calls for compound shapes (stateless, safe for many worlds).
    static void InstallChildShapeFilter();

private:
    const PhysicsRegistry& m_registry;
};

/// The dispatcher that runs narrow-phase for every pair the filter kept, kinematic ones included,
/// while at least one side is awake and no joint disables the pair.
class ContactDispatcher : public btCollisionDispatcher {
public:
    using btCollisionDispatcher::btCollisionDispatcher;

    bool needsCollision(const btCollisionObject* body0, const btCollisionObject* body1) override;
};

} // namespace engine
