/*
 * Splits a box into a grid of cells and batches the meshes positioned in each cell as one patch.
 * Init gathers the sources under batchingRoot and makes a PatchBatcher per cell, with patchesRoot
 * as the parent for output. Batch clears earlier results, runs Init again, lets each patch do its
 * work and then lists the filters found under patchesRoot. Both roots must be set for patches to
 * be made; Validate fills in missing ones.
 */
#include "techart/mesh/AreaBatcher.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/render/MeshRenderer.h"

namespace techart {

static const auto s_registration =
    engine::TypeRegistration<AreaBatcher>("AreaBatcher").Base<ExtendedBehaviour>();

const engine::FieldRegistration<AreaBatcher> AreaBatcher::s_fields =
    engine::FieldRegistration<AreaBatcher>()
        .Field("center", &AreaBatcher::center)
        .Field("boundingBox", &AreaBatcher::boundingBox)
        .Property<std::vector<int>>("segmentCounts",
                                    [](AreaBatcher& batcher, const std::vector<int>& counts) {
                                        // Any other length leaves the present counts unchanged.
                                        if (counts.size() != 3) {
                                            engine::Log::Error(
                                                "AreaBatcher: segmentCounts needs three counts");
                                            return;
                                        }
                                        batcher.segmentCounts = {counts[0], counts[1], counts[2]};
                                    })
        .Field("settings", &AreaBatcher::settings)
        .Field("batchingRoot", &AreaBatcher::batchingRoot)
        .Field("patchesRoot", &AreaBatcher::patchesRoot);

AreaBatcher::AreaBatcher() {
    AddMenuCommand("Batch", [this] { Batch(); });
    AddMenuCommand("Dispose", [this] { Dispose(); });
}

void AreaBatcher::OnEnable() {
    ExtendedBehaviour::OnEnable();
    StartGizmos();
}

void AreaBatcher::OnDisable() {
    // Undoes OnEnable in reverse, stopping the gizmos before the base class handles the disable.
    StopGizmos();
    ExtendedBehaviour::OnDisable();
}

void AreaBatcher::OnDrawGizmos(Gizmos& gizmos) {
    // These boxes come from the last Init, while the white one follows the present fields, so the
    // two can differ after SetArea until Init runs again.
    for (const PatchBatcher& patch : patches) {
        gizmos.WireCube(patch.Bounds().Center(), patch.Bounds().Size(), engine::Color(0.3f, 0.55f, 1.0f));
    }
    if (const engine::Transform* root = batchingRoot.Get()) {
        gizmos.WireCube(root->Position() + center, boundingBox, engine::Color::White);
    }
}

void AreaBatcher::SetArea(const glm::vec3& newCenter, const glm::vec3& size, const glm::ivec3& counts) {
    center = newCenter;
    boundingBox = size;
    segmentCounts = counts;
}

void AreaBatcher::SetRoots(engine::Transform* batching, engine::Transform* patchesParent) {
    batchingRoot = batching;
    patchesRoot = patchesParent;
}

void AreaBatcher::Validate() {
    // Only (0, 0, 0) is replaced; counts such as (0, 2, 2) stay, and Init then makes no patches.
    if (segmentCounts == glm::ivec3(0)) {
        segmentCounts = glm::ivec3(1);
    }
    if (!batchingRoot) {
        batchingRoot = &GetTransform();
    }
    if (!patchesRoot) {
        engine::GameObject* root = engine::GameObject::Create("PatchesRoot", &GetTransform());
        root->GetTransform().SetLocalPosition(glm::vec3(0.0f));
        root->GetTransform().SetLocalScale(glm::vec3(1.0f));
        patchesRoot = &root->GetTransform();
    }
    Init();
}

void AreaBatcher::Init() {
    patches.clear();
    engine::Transform* root = batchingRoot.Get();
    engine::Transform* outputs = patchesRoot.Get();
    if (root == nullptr || outputs == nullptr) {
        return;
    }
    // The two lists are kept in step: renderers[i] belongs to the same object as filters[i].
    std::vector<engine::MeshFilter*> filters;
    std::vector<engine::MeshRenderer*> renderers;
    for (engine::MeshFilter* filter : root->GetComponentsInChildren<engine::MeshFilter>()) {
        auto* renderer = filter->GetComponent<engine::MeshRenderer>();
        // Validate may put patchesRoot below the batching root, so its direct children are left
        // out; otherwise earlier output would be batched again as a source.
        if (filter->GetTransform().Parent() != outputs && renderer != nullptr) {
            filters.push_back(filter);
            renderers.push_back(renderer);
        }
    }
    const glm::ivec3 counts = segmentCounts;
    // Also keeps a zero out of the division by counts below.
    if (counts.x <= 0 || counts.y <= 0 || counts.z <= 0) {
        return;
    }
    // Only the root's position is used, so the area does not turn or scale with it.
    const glm::vec3 origin = root->Position();
    const glm::vec3 cell = boundingBox / glm::vec3(counts);
    patches.reserve(static_cast<std::size_t>(counts.x) * static_cast<std::size_t>(counts.y) *
                    static_cast<std::size_t>(counts.z));
    // Cells are numbered x first, then y, then z, as the patches' names show.
    for (int z = 0; z < counts.z; ++z) {
        for (int y = 0; y < counts.y; ++y) {
            for (int x = 0; x < counts.x; ++x) {
                const glm::vec3 corner = origin + center - boundingBox * 0.5f;
                // The 0.5 moves from a cell's corner to its centre: a box 10 wide with 2 cells has
                // centres 2.5 and 7.5 from the corner.
                const engine::Bounds box(corner + (glm::vec3(x, y, z) + 0.5f) * cell, cell);
                std::vector<engine::MeshFilter*> inside;
                std::vector<engine::MeshRenderer*> insideRenderers;
                for (std::size_t i = 0; i < filters.size(); ++i) {
                    // The object's position decides, not the extent of its mesh, so a large mesh
                    // goes whole into one cell, and an object outside the box joins none.
                    if (box.Contains(filters[i]->GetTransform().Position())) {
                        inside.push_back(filters[i]);
                        insideRenderers.push_back(renderers[i]);
                    }
                }
                // With counts (2, 3, 4), cell (1, 2, 3) gets 1 + 2 * 2 + 6 * 3 = 23, the last of
                // 24.
                const int index = x + counts.x * y + counts.x * counts.y * z;
                patches.emplace_back(inside, insideRenderers, *outputs, box, std::to_string(index));
            }
        }
    }
}

void AreaBatcher::Batch() {
    // Must come before Init, which throws away the patches that Dispose works on and looks for
    // sources that Dispose first switches back on.
    Dispose();
    Init();
    for (PatchBatcher& patch : patches) {
        patch.Batch(settings);
    }
    patchesFilters.clear();
    if (engine::Transform* outputs = patchesRoot.Get()) {
        for (engine::MeshFilter* filter : outputs->GetComponentsInChildren<engine::MeshFilter>()) {
            patchesFilters.emplace_back(filter);
        }
    }
}

void AreaBatcher::Dispose() {
    patchesFilters.clear();
    for (PatchBatcher& patch : patches) {
        patch.Dispose();
    }
    // Works from the two roots alone, so it also removes output that the present patches do not
    // know of, such as output made before Init rebuilt the list.
    ManualDispose();
}

void AreaBatcher::ManualDispose() {
    if (engine::Transform* outputs = patchesRoot.Get()) {
        // The count is read afresh each time, so the loop relies on DestroyImmediate taking the
        // child away at once.
        while (outputs->ChildCount() > 0) {
            engine::Object::DestroyImmediate(&outputs->GetChild(outputs->ChildCount() - 1)->GetGameObject());
        }
    }
    if (engine::Transform* root = batchingRoot.Get()) {
        for (engine::MeshFilter* filter : root->GetComponentsInChildren<engine::MeshFilter>(true)) {
            // The state before batching is not recorded here, so every object found is switched
            // on, even one that was off for another reason.
            filter->GetGameObject().SetActive(true);
        }
    }
}

} // namespace techart
