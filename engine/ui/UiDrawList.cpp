/*
 * Turns the collected graphics into self-contained draw items, one batch per sorting canvas. Build
 * walks the collector's batches and MakeItem converts each visible entry, moving corners and mesh
 * vertices through the world matrix and folding tint and group alpha into the colours.
 */
#include "engine/ui/UiDrawList.h"

#include <glm/geometric.hpp>

#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiGraphicCollector.h"

namespace engine {

namespace {

UiDrawItem MakeItem(const UiGraphicEntry& entry) {
    const Graphic& graphic = *entry.graphic;
    UiDrawItem item;
    item.objectId = graphic.GetGameObject().InstanceId();
    const Rect rect = graphic.DrawRect();
    const glm::vec2 local[4] = {
        rect.Min(), {rect.x, rect.y + rect.height}, rect.Max(), {rect.x + rect.width, rect.y}};
    const glm::mat4& world = graphic.GetTransform().LocalToWorldMatrix();
    for (int i = 0; i < 4; ++i) {
        item.corners[static_cast<std::size_t>(i)] = glm::vec2(world * glm::vec4(local[i], 0.0f, 1.0f));
    }
    // The length of the matrix's y column is the vertical scale: a column of (0, 2, 0) gives 2.
    item.pixelScale = glm::length(glm::vec3(world[1]));
    Color multiplier = graphic.Tint();
    // A tint alpha of 0.5 under a group alpha of 0.5 leaves 0.25.
    multiplier.a *= entry.group.alpha;
    item.color = graphic.GetColor() * multiplier;
    item.clip = entry.clip;
    item.material = graphic.SharedMaterial().get();
    item.textTint = multiplier;
    graphic.FillDrawItem(item);
    // The mesh is set only when PopulateMesh returns true; a mesh that is set but empty draws
    // nothing.
    if (std::vector<UiMeshVertex> vertices; graphic.PopulateMesh(vertices)) {
        for (UiMeshVertex& vertex : vertices) {
            vertex.position = glm::vec2(world * glm::vec4(vertex.position, 0.0f, 1.0f));
            vertex.color = vertex.color * multiplier;
        }
        item.mesh = std::move(vertices);
    }
    return item;
}

} // namespace

UiDrawList UiDrawList::Build() {
    UiDrawList list;
    for (const UiGraphicBatch& source : UiGraphicCollector::Collect()) {
        UiDrawBatch batch;
        batch.canvasId = source.canvas->GetGameObject().InstanceId();
        batch.sortingOrder = source.canvas->SortingOrder();
        // A nested canvas keeps its own sorting order but renders with its root's mode, camera and
        // distance.
        const Canvas& root = source.canvas->RootCanvas();
        batch.renderMode = root.GetRenderMode();
        batch.camera = root.WorldCamera();
        batch.planeDistance = root.PlaneDistance();
        for (const UiGraphicEntry& entry : source.entries) {
            if (entry.drawn && entry.group.alpha > 0.0f) {
                batch.items.push_back(MakeItem(entry));
            }
        }
        list.batches.push_back(std::move(batch));
    }
    return list;
}

} // namespace engine
