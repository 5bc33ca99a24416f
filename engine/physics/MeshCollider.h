#pragma once

#include "engine/physics/Collider.h"

#include <vector>

namespace engine {

/// A collider shaped as the convex hull of a mesh's vertices. Only convex meshes are simulated:
/// asking for a concave one logs a warning and the hull is used.
class MeshCollider final : public Collider {
public:
    bool Convex() const { return true; }
    void SetConvex(bool convex);
    const std::vector<glm::vec3>& Points() const { return m_points; }
    void SetPoints(std::vector<glm::vec3> points);

protected:
    ColliderShape Shape() const override;

private:
    std::vector<glm::vec3> m_points;
};

} // namespace engine
