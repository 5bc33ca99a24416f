/*
 * Appends source meshes to a SimpleMesh after moving them into the space of the output object. The
 * public overloads differ in how they find the source mesh and transform and in whether the vertex
 * limit applies; Merge does the work for them. It makes its checks before the first append, so a
 * refused source leaves simpleMesh unchanged. Each vertex array it then appends has one entry per
 * source vertex, which keeps positions, normals, colours and channels in step across sources
 * merged with the same settings.
 */
#include "techart/mesh/MeshBatcher.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

namespace techart {

bool MeshBatcher::Batch(const BatchSettings& settings, SimpleMesh& simpleMesh,
                        const engine::MeshFilter& filter, int submeshIndex, const engine::Transform& parent) {
    const std::shared_ptr<engine::Mesh>& mesh = filter.SharedMesh();
    if (!mesh) {
        engine::Log::Error("MeshBatcher: Batch: '" + filter.Name() + "' has no mesh");
        return false;
    }
    return Merge(settings, simpleMesh, *mesh, submeshIndex, filter.GetTransform(), parent, true);
}

bool MeshBatcher::Batch(const BatchSettings& settings, SimpleMesh& simpleMesh, const engine::Mesh& mesh,
                        int submeshIndex, const engine::Transform& source, const engine::Transform& parent) {
    return Merge(settings, simpleMesh, mesh, submeshIndex, source, parent, true);
}

std::shared_ptr<engine::Mesh> MeshBatcher::Batch(const std::vector<engine::GameObject*>& gos,
                                                 const engine::Transform& parent,
                                                 const BatchSettings& settings, const std::string& name) {
    BatchSettings withoutPivots = settings;
    // With Write off, Valid does not look at UVIndex, so an index that fits no free channel cannot
    // reject the merge.
    withoutPivots.Pivots.Write = false;
    SimpleMesh merged(name);
    for (const engine::GameObject* go : gos) {
        const auto* filter = go != nullptr ? go->GetComponent<engine::MeshFilter>() : nullptr;
        if (filter == nullptr || !filter->SharedMesh()) {
            continue;
        }
        Merge(withoutPivots, merged, *filter->SharedMesh(), 0, filter->GetTransform(), parent, false);
    }
    return merged.ToMesh();
}

void MeshBatcher::MergeUVs(int channel, SimpleMesh& simpleMesh, const engine::Mesh& mesh) {
    const std::vector<glm::vec4>& uvs = mesh.Uvs(channel);
    // A set of any other length is replaced by zeros, so the channel still gets one entry per
    // vertex and later sources line up.
    if (uvs.size() == mesh.Vertices().size()) {
        simpleMesh.AddUV(uvs, channel);
    } else {
        simpleMesh.AddUV(std::vector<glm::vec4>(mesh.Vertices().size(), glm::vec4(0.0f)), channel);
    }
}

void MeshBatcher::WritePivot(const engine::Mesh& mesh, const glm::vec3& pivot, SimpleMesh& intoMesh,
                             int intoChannel) {
    intoMesh.AddUV(std::vector<glm::vec4>(mesh.Vertices().size(), glm::vec4(pivot, 0.0f)), intoChannel);
}

bool MeshBatcher::Merge(const BatchSettings& settings, SimpleMesh& simpleMesh, const engine::Mesh& mesh,
                        int submeshIndex, const engine::Transform& source, const engine::Transform& parent,
                        bool limited) {
    // The whole vertex array is appended whichever submesh is merged, so all of it counts. With
    // 64000 vertices held, a mesh of 1000 still fits and one of 1001 is refused.
    const int count = static_cast<int>(mesh.Vertices().size());
    if (limited && simpleMesh.VCount() + count > MaxVerticesCount) {
        return false;
    }
    std::string error;
    if (!settings.Valid(error)) {
        engine::Log::Error("MeshBatcher: Batch: " + error);
        return false;
    }
    if (submeshIndex < 0 || submeshIndex >= mesh.SubMeshCount()) {
        engine::Log::Error("MeshBatcher: Batch: '" + mesh.name + "' has no submesh " +
                           std::to_string(submeshIndex));
        return false;
    }
    // One matrix and one rotation per source, applied to copies of its arrays.
    const glm::mat4 toParent = parent.WorldToLocalMatrix() * source.LocalToWorldMatrix();
    // Normals are directions, so they get only the relative rotation and no translation.
    const glm::quat turn = glm::inverse(parent.Rotation()) * source.Rotation();
    std::vector<glm::vec3> vertices = mesh.Vertices();
    for (glm::vec3& v : vertices) {
        v = glm::vec3(toParent * glm::vec4(v, 1.0f));
    }
    std::vector<glm::vec3> normals = mesh.Normals();
    // Missing normals become the source's own up direction, which the loop below then turns with
    // the others.
    normals.resize(vertices.size(), glm::vec3(0.0f, 1.0f, 0.0f));
    for (glm::vec3& n : normals) {
        n = turn * n;
    }
    const std::vector<std::uint32_t>& indices = mesh.Triangles(submeshIndex);
    // The indices count from this source's first vertex and are handed over while simpleMesh holds
    // only the earlier sources' vertices.
    simpleMesh.AddTris(std::vector<int>(indices.begin(), indices.end()));
    simpleMesh.AddVertices(vertices);
    simpleMesh.AddNormals(normals);
    if (settings.UV0) {
        MergeUVs(0, simpleMesh, mesh);
    }
    if (settings.UV1) {
        MergeUVs(1, simpleMesh, mesh);
    }
    if (settings.Colors) {
        // Sources without colours count as white, so the merged colours stay one per vertex.
        std::vector<engine::Color> colors = mesh.Colors();
        colors.resize(vertices.size(), engine::Color::White);
        simpleMesh.AddColors(colors);
    }
    if (settings.Pivots.Write) {
        // With an unrotated, unscaled parent at (10, 0, 0) and a source at (12, 0, 0), each vertex
        // records (2, 0, 0).
        WritePivot(mesh, parent.InverseTransformPoint(source.Position()), simpleMesh,
                   settings.Pivots.UVIndex);
    }
    return true;
}

} // namespace techart
