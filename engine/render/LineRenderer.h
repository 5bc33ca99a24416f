#pragma once

#include "engine/core/Behaviour.h"

#include <glm/vec3.hpp>

#include <memory>
#include <vector>

namespace engine {

class Mesh;

/// Draws a polyline through its points as square-section bars, one per segment, in the mesh of the
/// MeshFilter on its object (a MeshRenderer there draws it with its material). Points are in world space or
/// in the object's own space; world points are re-read every frame, so the line stays put as the object
/// moves.
class LineRenderer : public Behaviour {
public:
    int PositionCount() const { return static_cast<int>(m_positions.size()); }
    /// Grows with points at the origin or drops the last ones.
    void SetPositionCount(int count);
    /// The point, or the origin (logged) for an index outside the line.
    glm::vec3 GetPosition(int index) const;
    /// Logged and ignored for an index outside the line.
    void SetPosition(int index, const glm::vec3& position);
    void SetPositions(std::vector<glm::vec3> positions);
    const std::vector<glm::vec3>& Positions() const { return m_positions; }

    bool UseWorldSpace() const { return m_useWorldSpace; }
    void SetUseWorldSpace(bool useWorldSpace);
    float Width() const { return m_width; }
    void SetWidth(float width);

    /// Rebuilds the mesh now (it is also rebuilt after each frame's updates when something changed).
    void Rebuild();

    std::vector<glm::vec3> m_positions;
    bool m_useWorldSpace = true;
    float m_width = 0.05f;

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    std::shared_ptr<Mesh> m_mesh;
    bool m_dirty = true;
};

} // namespace engine
