/*
 * Outlines the shared mesh triangle by triangle, walking the index list of each submesh and moving
 * the corners into world space before handing them to the gizmos. No geometry is kept between
 * draws.
 */
#include "techart/tools/MeshWireframe.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/MeshFilter.h"

namespace techart {

static const auto s_registration =
    engine::TypeRegistration<MeshWireframe>("MeshWireframe").Base<engine::Behaviour>();

const engine::FieldRegistration<MeshWireframe> MeshWireframe::s_fields =
    engine::FieldRegistration<MeshWireframe>().Field("color", &MeshWireframe::color);

void MeshWireframe::OnDrawGizmos(Gizmos& gizmos) {
    const auto* filter = GetComponent<engine::MeshFilter>();
    if (filter == nullptr || !filter->SharedMesh()) {
        return;
    }
    const engine::Mesh& mesh = *filter->SharedMesh();
    const glm::mat4& toWorld = GetTransform().LocalToWorldMatrix();
    for (int subMesh = 0; subMesh < mesh.SubMeshCount(); ++subMesh) {
        const std::vector<std::uint32_t>& tris = mesh.Triangles(subMesh);
        // Stops before an incomplete triple: with 7 indices it draws the triangles at 0 and 3 and
        // leaves the last index out.
        for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
            std::vector<glm::vec3> corners;
            for (std::size_t k = 0; k < 3; ++k) {
                corners.emplace_back(toWorld * glm::vec4(mesh.Vertices()[tris[i + k]], 1.0f));
            }
            // The last argument closes the line from the third corner back to the first.
            gizmos.Polyline(corners, color, true);
        }
    }
}

} // namespace techart
