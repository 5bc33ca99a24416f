#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "techart/mesh/BatchSettings.h"
#include "techart/mesh/MeshFilterData.h"
#include "techart/mesh/SimpleMesh.h"

namespace techart {

/// Merges the meshes of one material into as many output objects as the vertex limit needs.
class PatchMaterialBatcher {
public:
    PatchMaterialBatcher(engine::Transform& parent, std::shared_ptr<engine::Material> material);

    /// Merges the entries in order into outputs named "patch-{postfix}-{material}-{part}" under the
    /// parent at local position pivot, deactivating each source merged. A source larger than one output
    /// is split into parts of whole triangles. Settings that cannot be met are refused with an error.
    void Batch(const BatchSettings& settings, const std::vector<MeshFilterData>& meshFilterDatas,
               const glm::vec3& pivot, const std::string& postfix = "");
    /// Destroys the outputs at once and forgets them.
    void Dispose();

    const std::vector<engine::Handle<engine::MeshFilter>>& Filters() const { return filters; }
    const std::vector<SimpleMesh>& SimpleMeshes() const { return simpleMeshes; }

private:
    void Init(engine::Transform& parent, std::shared_ptr<engine::Material> material);
    /// A new output object and its empty mesh.
    void AddObject(const glm::vec3& pivot, const std::string& postfix);
    /// Merges one mesh into the current output, opening a new output when it does not fit.
    bool MergeIntoOutputs(const BatchSettings& settings, const engine::Mesh& mesh, int submeshIndex,
                          const engine::Transform& source, const glm::vec3& pivot,
                          const std::string& postfix);

    std::vector<engine::Handle<engine::MeshFilter>> filters;
    std::vector<SimpleMesh> simpleMeshes;
    engine::Handle<engine::Transform> parent;
    std::shared_ptr<engine::Material> material;
};

} // namespace techart
