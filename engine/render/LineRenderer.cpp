/*
 * Turns a list of points into a mesh of stretched cubes and hands it to the MeshFilter on the same
 * object. Setters only raise a dirty flag and LateUpdate rebuilds, so several changes in one frame
 * cost one rebuild. The mesh is in the object's space, so world points go through the inverse
 * transform first.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/FieldRegistration.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <string>

namespace engine {
namespace {

const auto kType = TypeRegistration<LineRenderer>("LineRenderer").Base<Behaviour>();
const auto kFields = FieldRegistration<LineRenderer>()
                         .Field("positions", &LineRenderer::m_positions)
                         .Field("useWorldSpace", &LineRenderer::m_useWorldSpace)
                         .Field("width", &LineRenderer::m_width);

/// The rotation that turns +Z onto the direction.
glm::quat AlongZ(const glm::vec3& direction) {
    // The up vector must not be parallel to the direction, or no sideways axis can be derived, so
    // near-vertical segments use X. The direction must have unit length, which Rebuild ensures.
    const glm::vec3 up = std::abs(direction.y) > 0.99f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
    return glm::quatLookAtLH(direction, up);
}

} // namespace

void LineRenderer::SetPositionCount(int count) {
    m_positions.resize(static_cast<std::size_t>(std::max(count, 0)), glm::vec3(0.0f));
    m_dirty = true;
}

glm::vec3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= PositionCount()) {
        Log::Error("LineRenderer: GetPosition: index " + std::to_string(index) + " outside a line of " +
                   std::to_string(PositionCount()) + " points on " + Name());
        return glm::vec3(0.0f);
    }
    return m_positions[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPosition(int index, const glm::vec3& position) {
    if (index < 0 || index >= PositionCount()) {
        Log::Error("LineRenderer: SetPosition: index " + std::to_string(index) + " outside a line of " +
                   std::to_string(PositionCount()) + " points on " + Name());
        return;
    }
    m_positions[static_cast<std::size_t>(index)] = position;
    m_dirty = true;
}

void LineRenderer::SetPositions(std::vector<glm::vec3> positions) {
    m_positions = std::move(positions);
    m_dirty = true;
}

void LineRenderer::SetUseWorldSpace(bool useWorldSpace) {
    // The stored points are not converted; the same numbers are now read in the other space.
    m_useWorldSpace = useWorldSpace;
    m_dirty = true;
}

void LineRenderer::SetWidth(float width) {
    m_width = width;
    m_dirty = true;
}

void LineRenderer::OnEnable() {
    // The members are public and registered as fields, so they can change without a setter raising
    // the flag.
    m_dirty = true;
}

void LineRenderer::LateUpdate() {
    // A world-space line rebuilds each frame because the object may have moved without any setter
    // here being called.
    if (m_dirty || m_useWorldSpace) {
        Rebuild();
    }
}

void LineRenderer::Rebuild() {
    // Cleared before the filter check, so a local-space line without a filter logs once per change
    // and not every frame.
    m_dirty = false;
    MeshFilter* filter = GetComponent<MeshFilter>();
    if (filter == nullptr) {
        Log::Error("LineRenderer: " + Name() + " needs a MeshFilter to draw into");
        return;
    }
    // Line geometry goes only into a mesh made here; if the filter holds another one, that mesh is
    // replaced in the filter, not overwritten.
    if (!m_mesh || filter->SharedMesh() != m_mesh) {
        m_mesh = std::make_shared<Mesh>();
        m_mesh->name = "Line";
        filter->SetSharedMesh(m_mesh);
    }
    const Mesh bar = Mesh::Cube(1.0f);
    const Transform& transform = GetTransform();
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec3> normals;
    std::vector<std::uint32_t> indices;
    for (std::size_t i = 1; i < m_positions.size(); ++i) {
        glm::vec3 from = m_positions[i - 1];
        glm::vec3 to = m_positions[i];
        if (m_useWorldSpace) {
            from = transform.InverseTransformPoint(from);
            to = transform.InverseTransformPoint(to);
        }
        const float length = glm::length(to - from);
        // Repeated points have no direction and would divide by zero, so they get no bar.
        if (length <= 1e-6f) {
            continue;
        }
        const glm::quat rotation = AlongZ((to - from) / length);
        // From (0, 0, 0) to (0, 0, 2) at width 0.05, the size is (0.05, 0.05, 2) and the centre
        // (0, 0, 1).
        const glm::vec3 size(m_width, m_width, length);
        const glm::vec3 centre = (from + to) * 0.5f;
        // The cube's indices count from its own first vertex, so each bar shifts them by the
        // vertices already added.
        const auto base = static_cast<std::uint32_t>(vertices.size());
        for (std::size_t v = 0; v < bar.Vertices().size(); ++v) {
            vertices.push_back(centre + rotation * (bar.Vertices()[v] * size));
            normals.push_back(rotation * bar.Normals()[v]);
        }
        for (std::uint32_t index : bar.Triangles()) {
            indices.push_back(base + index);
        }
    }
    m_mesh->Clear();
    m_mesh->SetVertices(std::move(vertices));
    m_mesh->SetNormals(std::move(normals));
    // The local vertex list has been moved from, so the count comes from the mesh; this must
    // follow SetVertices.
    m_mesh->SetColors(std::vector<Color>(m_mesh->Vertices().size(), Color::White));
    m_mesh->SetTriangles(std::move(indices));
    m_mesh->RecalculateBounds();
}

} // namespace engine
