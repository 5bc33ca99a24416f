/*
 * Merges submeshes that share one material into as many output objects as the vertex limit
 * requires. Batch validates its input, opens a first output and fills the newest one, opening
 * another when a source does not fit. The meshes grow in simpleMeshes and reach the outputs'
 * filters only at the end. Sources are switched off once merged; Dispose destroys the outputs but
 * leaves the sources as they are, so the caller has to reactivate them.
 */
#include "techart/mesh/PatchMaterialBatcher.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/MeshRenderer.h"
#include "techart/mesh/MeshBatcher.h"
#include "techart/mesh/MeshSplitter.h"

namespace techart {

PatchMaterialBatcher::PatchMaterialBatcher(engine::Transform& parent,
                                           std::shared_ptr<engine::Material> material) {
    Init(parent, std::move(material));
}

void PatchMaterialBatcher::Init(engine::Transform& newParent, std::shared_ptr<engine::Material> newMaterial) {
    // Only the records are dropped here; the output objects themselves are destroyed in Dispose.
    filters.clear();
    simpleMeshes.clear();
    parent = &newParent;
    material = std::move(newMaterial);
}

void PatchMaterialBatcher::AddObject(const glm::vec3& pivot, const std::string& postfix) {
    // The running number keeps the names of successive outputs apart: postfix "c1" and material
    // "Stone" give patch-c1-Stone-0, then patch-c1-Stone-1.
    const std::string name = "patch-" + postfix + "-" + (material ? material->name : std::string()) + "-" +
                             std::to_string(filters.size());
    engine::GameObject* object = engine::GameObject::Create(name, parent.Get());
    // The output must be in place before merging, because sources are converted into its space.
    object->GetTransform().SetLocalPosition(pivot);
    filters.emplace_back(object->AddComponent<engine::MeshFilter>());
    object->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    // filters[i] and simpleMeshes[i] describe the same output, so both lists must grow together.
    simpleMeshes.emplace_back(name);
}

bool PatchMaterialBatcher::MergeIntoOutputs(const BatchSettings& settings, const engine::Mesh& mesh,
                                            int submeshIndex, const engine::Transform& source,
                                            const glm::vec3& pivot, const std::string& postfix) {
    // Only the newest output is tried; earlier ones are not revisited even if they have room left.
    if (MeshBatcher::Batch(settings, simpleMeshes.back(), mesh, submeshIndex, source,
                           filters.back()->GetTransform())) {
        return true;
    }
    // Only a full output refuses a checked entry, and a fresh one holds any mesh within the limit.
    AddObject(pivot, postfix);
    return MeshBatcher::Batch(settings, simpleMeshes.back(), mesh, submeshIndex, source,
                              filters.back()->GetTransform());
}

void PatchMaterialBatcher::Batch(const BatchSettings& settings,
                                 const std::vector<MeshFilterData>& meshFilterDatas, const glm::vec3& pivot,
                                 const std::string& postfix) {
    std::string error;
    // Checked before an output is created, so bad settings leave no empty object behind and no
    // source switched off.
    if (!settings.Valid(error)) {
        engine::Log::Error("PatchMaterialBatcher: Batch: " + error + "; nothing is merged");
        return;
    }
    if (!parent) {
        return;
    }
    AddObject(pivot, postfix);
    for (const MeshFilterData& data : meshFilterDatas) {
        const engine::MeshFilter* filter = data.Filter.Get();
        if (filter == nullptr || !filter->SharedMesh()) {
            continue;
        }
        const engine::Mesh& mesh = *filter->SharedMesh();
        if (data.SubmeshIndex < 0 || data.SubmeshIndex >= mesh.SubMeshCount()) {
            engine::Log::Error("PatchMaterialBatcher: Batch: '" + filter->Name() + "' has no submesh " +
                               std::to_string(data.SubmeshIndex));
            continue;
        }
        bool merged = true;
        if (static_cast<int>(mesh.Vertices().size()) <= MeshBatcher::MaxVerticesCount) {
            merged =
                MergeIntoOutputs(settings, mesh, data.SubmeshIndex, filter->GetTransform(), pivot, postfix);
        } else {
            for (const engine::Mesh& part :
                 MeshSplitter::Split(mesh, data.SubmeshIndex, MeshBatcher::MaxVerticesCount)) {
                // The merge stands before "&& merged" so that later pieces are still tried after
                // one has failed, while the failure is kept.
                merged =
                    MergeIntoOutputs(settings, part, 0, filter->GetTransform(), pivot, postfix) && merged;
            }
        }
        if (merged) {
            filter->GetGameObject().SetActive(false);
        }
    }
    for (std::size_t i = 0; i < filters.size(); ++i) {
        if (engine::MeshFilter* output = filters[i].Get()) {
            output->SetSharedMesh(simpleMeshes[i].ToMesh());
        }
    }
}

void PatchMaterialBatcher::Dispose() {
    for (const engine::Handle<engine::MeshFilter>& filter : filters) {
        if (engine::MeshFilter* output = filter.Get()) {
            engine::Object::DestroyImmediate(&output->GetGameObject());
        }
    }
    // Clearing both lists lets the next Batch number its outputs from 0 again.
    filters.clear();
    simpleMeshes.clear();
}

} // namespace techart
