/*
 * Turns the normals of the object's shared mesh into gizmo lines. The mesh is read afresh on each
 * draw, so a swapped mesh shows without a further call.
 */
#include "techart/tools/MeshNormals.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/MeshFilter.h"

namespace techart {

static const auto s_registration =
    engine::TypeRegistration<MeshNormals>("MeshNormals").Base<engine::Behaviour>();

const engine::FieldRegistration<MeshNormals> MeshNormals::s_fields = engine::FieldRegistration<MeshNormals>()
                                                                         .Field("show", &MeshNormals::show)
                                                                         .Field("size", &MeshNormals::size);

void MeshNormals::OnDrawGizmos(Gizmos& gizmos) {
    const auto* filter = GetComponent<engine::MeshFilter>();
    if (!show || filter == nullptr || !filter->SharedMesh()) {
        return;
    }
    const engine::Mesh& mesh = *filter->SharedMesh();
    const std::vector<glm::vec3>& vertices = mesh.Vertices();
    const std::vector<glm::vec3>& normals = mesh.Normals();
    // The loop below indexes normals by vertex number, so a shorter list would be read past its
    // end.
    if (normals.empty() || normals.size() != vertices.size()) {
        return;
    }
    const glm::mat4& toWorld = GetTransform().LocalToWorldMatrix();
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const glm::vec3 start(toWorld * glm::vec4(vertices[i], 1.0f));
        // Only the start point goes through the matrix. A stored normal (0, 1, 0) with size 2 ends
        // 2 units up in world y, however the object is turned.
        gizmos.Line(start, start + normals[i] * size, engine::Color::Green);
    }
}

} // namespace techart
