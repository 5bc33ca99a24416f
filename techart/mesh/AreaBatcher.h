#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Handle.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/FieldRegistration.h"
#include "techart/mesh/BatchSettings.h"
#include "techart/mesh/PatchBatcher.h"
#include "techart/tools/ExtendedBehaviour.h"
#include "techart/tools/GizmoSource.h"

namespace techart {

/// Merges the static meshes under a root into a few large meshes: an axis-aligned box around the root
/// is cut into a grid of cells, and each cell's meshes are merged per material under the patches root,
/// the sources switched off. Batch always starts from scratch; Dispose brings the sources back. Its menu
/// commands are "Batch" and "Dispose"; it draws each cell as a blue box and the area as a white one.
class AreaBatcher : public ExtendedBehaviour, public GizmoSource {
public:
    AreaBatcher();

    /// Fills in what is missing: one cell per axis when no counts are set, the component's own
    /// transform as the batching root, a new "PatchesRoot" child as the patches root.
    void Validate();
    /// Disposes, cuts the area anew and merges every cell.
    void Batch();
    /// Destroys the outputs and reactivates every source, inactive ones included.
    void Dispose();

    /// The mesh filters of the outputs after the last batch.
    const std::vector<engine::Handle<engine::MeshFilter>>& Patches() const { return patchesFilters; }
    bool Batched() const { return !patchesFilters.empty(); }
    const std::vector<PatchBatcher>& Cells() const { return patches; }

    void SetArea(const glm::vec3& newCenter, const glm::vec3& size, const glm::ivec3& counts);
    BatchSettings& Settings() { return settings; }
    void SetRoots(engine::Transform* batching, engine::Transform* patchesParent);

protected:
    void Awake() override { Validate(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnDrawGizmos(Gizmos& gizmos) override;

private:
    /// Lists the active sources and makes one patch batcher per cell.
    void Init();
    /// Destroys every child of the patches root and reactivates every source.
    void ManualDispose();

    glm::vec3 center{0.0f};
    glm::vec3 boundingBox{10.0f};
    glm::ivec3 segmentCounts{1};
    BatchSettings settings;
    engine::Handle<engine::Transform> batchingRoot;
    engine::Handle<engine::Transform> patchesRoot;
    std::vector<engine::Handle<engine::MeshFilter>> patchesFilters;
    std::vector<PatchBatcher> patches;

    static const engine::FieldRegistration<AreaBatcher> s_fields;
};

} // namespace techart
