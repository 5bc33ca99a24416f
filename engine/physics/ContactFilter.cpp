/*
 * Refuses collision pairs at three stages. The broadphase filter drops pairs by layer and by
 * shared body, the child-shape callback applies the layers again inside compounds, and the
 * dispatcher skips pairs at rest. TagShape must have marked the child shapes for the second stage
 * to refuse anything.
 */
#include "engine/physics/ContactFilter.h"

#include "engine/physics/PhysicsRegistry.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

namespace engine {
namespace {

bool ChildShapesCollide(const btCollisionShape* shape0, const btCollisionShape* shape1) {
    const auto* layers = static_cast<const LayerMatrix*>(shape0->getUserPointer());
    // Untagged shapes, or shapes tagged with different matrices, have no common rule to consult,
    // so they collide.
    if (!layers || layers != shape1->getUserPointer()) {
        return true;
    }
    return !layers->Ignores(shape0->getUserIndex(), shape1->getUserIndex());
}

} // namespace

bool ContactFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
    const auto* object0 = static_cast<const btCollisionObject*>(proxy0->m_clientObject);
    const auto* object1 = static_cast<const btCollisionObject*>(proxy1->m_clientObject);
    // One foreign side is enough to keep the pair; this comes before the layer and body tests,
    // which then see only known objects.
    if (PhysicsRegistry::KindOf(*object0) == PhysicsObjectKind::Foreign ||
        PhysicsRegistry::KindOf(*object1) == PhysicsObjectKind::Foreign) {
        return true;
    }
    // Group and mask carry the layers and what they collide with: most refused pairs end here.
    if ((proxy0->m_collisionFilterGroup & proxy1->m_collisionFilterMask) == 0 ||
        (proxy1->m_collisionFilterGroup & proxy0->m_collisionFilterMask) == 0) {
        return false;
    }
    const BodyId body0 = m_registry.BodyOf(*object0);
    const BodyId body1 = m_registry.BodyOf(*object1);
    if (body0 == body1) {
        // Both static, or both parts of the same body.
        return false;
    }
    return true;
}

void ContactFilter::TagShape(btCollisionShape& shape, const LayerMatrix& layers, int layer) {
    // Only the address is stored, so the matrix must outlive the shape; later changes to it apply
    // at once.
    shape.setUserPointer(const_cast<LayerMatrix*>(&layers));
    shape.setUserIndex(layer);
}

void ContactFilter::InstallChildShapeFilter() {
    gCompoundChildShapePairCallback = ChildShapesCollide;
    gCompoundCompoundChildShapePairCallback = ChildShapesCollide;
}

bool ContactDispatcher::needsCollision(const btCollisionObject* body0, const btCollisionObject* body1) {
    if (!body0->isActive() && !body1->isActive()) {
        return false;
    }
    // Bullet keeps an ignore list per object, so both sides are asked.
    return body0->checkCollideWith(body1) && body1->checkCollideWith(body0);
}

} // namespace engine
