#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "techart/mesh/BatchSettings.h"
#include "techart/mesh/MeshFilterData.h"
#include "techart/mesh/PatchMaterialBatcher.h"

namespace techart {

/// The meshes of one cell of an area, grouped by material (in the order the materials were first met)
/// and merged per material.
class PatchBatcher {
public:
    /// newFilters[i] and newRenderers[i] belong to one object. A renderer slot without a material is
    /// reported and its submesh left out.
    PatchBatcher(const std::vector<engine::MeshFilter*>& newFilters,
                 const std::vector<engine::MeshRenderer*>& newRenderers, engine::Transform& transform,
                 const engine::Bounds& bounds, std::string name = "");

    /// One material batcher per material, each merged at the cell's centre with the cell's name.
    void Batch(const BatchSettings& settings);
    /// Destroys the outputs and reactivates every source of the cell.
    void Dispose();

    const engine::Bounds& Bounds() const { return bounds; }
    const std::string& Name() const { return name; }
    const std::vector<PatchMaterialBatcher>& MaterialPatches() const { return materialPatches; }

private:
    using MaterialEntries = std::pair<std::shared_ptr<engine::Material>, std::vector<MeshFilterData>>;

    void AddFilterData(const std::shared_ptr<engine::Material>& material, engine::MeshFilter& filter,
                       int submesh);

    std::string name;
    std::vector<engine::Handle<engine::MeshRenderer>> renderers;
    std::vector<MaterialEntries> materialMapping;
    std::vector<PatchMaterialBatcher> materialPatches;
    engine::Handle<engine::Transform> transform;
    engine::Bounds bounds;
};

} // namespace techart
