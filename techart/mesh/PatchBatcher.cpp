/*
 * Sorts the submeshes of one cell's objects by material and runs one PatchMaterialBatcher for each
 * material. The constructor fills materialMapping and remembers the renderers; Batch creates the
 * outputs from that mapping, and Dispose destroys them and switches the sources back on. The
 * mapping outlives Dispose, so the cell can be batched again afterwards.
 */
#include "techart/mesh/PatchBatcher.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace techart {

PatchBatcher::PatchBatcher(const std::vector<engine::MeshFilter*>& newFilters,
                           const std::vector<engine::MeshRenderer*>& newRenderers,
                           engine::Transform& transform, const engine::Bounds& bounds, std::string name)
    : name(std::move(name)), transform(&transform), bounds(bounds) {
    const std::size_t count = std::min(newFilters.size(), newRenderers.size());
    for (std::size_t i = 0; i < count; ++i) {
        renderers.emplace_back(newRenderers[i]);
        const std::vector<std::shared_ptr<engine::Material>>& materials = newRenderers[i]->SharedMaterials();
        // The slot number doubles as the submesh index. Slots with materials A, B, A put submeshes
        // 0 and 2 under A and 1 under B.
        for (std::size_t s = 0; s < materials.size(); ++s) {
            AddFilterData(materials[s], *newFilters[i], static_cast<int>(s));
        }
    }
}

void PatchBatcher::AddFilterData(const std::shared_ptr<engine::Material>& material,
                                 engine::MeshFilter& filter, int submesh) {
    if (!material) {
        engine::Log::Error("GameObject " + filter.Name() + " has no material!");
        return;
    }
    // Materials are matched by pointer, so two equal but separate ones get separate outputs.
    auto entry = std::find_if(materialMapping.begin(), materialMapping.end(),
                              [&](const MaterialEntries& known) { return known.first == material; });
    if (entry == materialMapping.end()) {
        entry = materialMapping.insert(materialMapping.end(), {material, {}});
    }
    entry->second.push_back({&filter, submesh});
}

void PatchBatcher::Batch(const BatchSettings& settings) {
    if (materialMapping.empty() || !transform) {
        return;
    }
    for (const auto& [material, entries] : materialMapping) {
        materialPatches.emplace_back(*transform, material);
        materialPatches.back().Batch(settings, entries, bounds.Center(), name);
    }
}

void PatchBatcher::Dispose() {
    for (PatchMaterialBatcher& patch : materialPatches) {
        patch.Dispose();
    }
    materialPatches.clear();
    // The renderers are listed apart from the mapping, so an object whose slots all lacked a
    // material is switched on too.
    for (const engine::Handle<engine::MeshRenderer>& renderer : renderers) {
        if (renderer) {
            renderer->GetGameObject().SetActive(true);
        }
    }
}

} // namespace techart
