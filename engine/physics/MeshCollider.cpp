#include "engine/physics/MeshCollider.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

const auto kMeshColliderType = TypeRegistration<MeshCollider>("MeshCollider").Base<Collider>();

} // namespace

void MeshCollider::SetConvex(bool convex) {
    if (!convex) {
        Log::Warning("MeshCollider::SetConvex on '" + Name() +
                     "': only convex mesh colliders exist; the hull is used");
    }
}

void MeshCollider::SetPoints(std::vector<glm::vec3> points) {
    m_points = std::move(points);
    ShapeChanged();
}

ColliderShape MeshCollider::Shape() const {
    // Without points yet, a tiny hull keeps the collider valid until the mesh arrives.
    return ColliderShape::ConvexMesh(m_points.empty() ? std::vector<glm::vec3>{glm::vec3(0.0f)} : m_points);
}

} // namespace engine
