#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "techart/mesh/BatchSettings.h"
#include "techart/mesh/SimpleMesh.h"

namespace engine {
class GameObject;
class Mesh;
class MeshFilter;
class Transform;
} // namespace engine

namespace techart {

/// Merges source meshes into one mesh in the space of an output object.
class MeshBatcher {
public:
    /// No merged mesh grows past this many vertices.
    static constexpr int MaxVerticesCount = 65000;

    /// Merges submesh submeshIndex of the filter's mesh into simpleMesh, in parent's space. False,
    /// changing nothing, when the result would pass MaxVerticesCount, the filter has no mesh or the
    /// settings cannot be met (the last two with an error).
    static bool Batch(const BatchSettings& settings, SimpleMesh& simpleMesh, const engine::MeshFilter& filter,
                      int submeshIndex, const engine::Transform& parent);
    /// As above for a mesh placed by the source transform.
    static bool Batch(const BatchSettings& settings, SimpleMesh& simpleMesh, const engine::Mesh& mesh,
                      int submeshIndex, const engine::Transform& source, const engine::Transform& parent);
    /// Submesh 0 of every object's mesh merged, without a vertex limit, into a new mesh in parent's
    /// space. Pivots are not written; objects without a mesh are left out.
    static std::shared_ptr<engine::Mesh> Batch(const std::vector<engine::GameObject*>& gos,
                                               const engine::Transform& parent, const BatchSettings& settings,
                                               const std::string& name = "batched_mesh");

    /// Texture set `channel` of the mesh (zeros when it has none) appended to the same channel.
    static void MergeUVs(int channel, SimpleMesh& simpleMesh, const engine::Mesh& mesh);
    /// One (pivot, 0) per vertex of the mesh appended to channel intoChannel.
    static void WritePivot(const engine::Mesh& mesh, const glm::vec3& pivot, SimpleMesh& intoMesh,
                           int intoChannel);

private:
    static bool Merge(const BatchSettings& settings, SimpleMesh& simpleMesh, const engine::Mesh& mesh,
                      int submeshIndex, const engine::Transform& source, const engine::Transform& parent,
                      bool limited);
};

} // namespace techart
