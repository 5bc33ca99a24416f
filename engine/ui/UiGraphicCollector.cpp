/*
 * Flattens the active UI hierarchy into batches of graphics, one for each root canvas and one for
 * each nested canvas that overrides sorting. Collect brings the layout up to date first, because
 * clip rects are taken from screen rects. A Walker then recurses from each root, passing its state
 * down by value so that one sibling's groups, clip or raycaster cannot leak into the next. Batches
 * are created in hierarchy order and sorted at the end.
 */
#include "engine/ui/UiGraphicCollector.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

/// What a node passes down to its children.
struct Inherited {
    CanvasGroupState group;
    std::optional<Rect> clip;
    const GraphicRaycaster* raycaster = nullptr;
};

template <typename T>
T* FirstEnabled(const GameObject& object) {
    for (T* component : object.GetComponents<T>()) {
        if (component->IsActiveAndEnabled()) {
            return component;
        }
    }
    return nullptr;
}

class Walker {
public:
    std::vector<UiGraphicBatch> Run(const std::vector<Canvas*>& roots) {
        for (Canvas* root : roots) {
            // The walk starts at the canvas itself, so the group state of the objects above it has
            // to be looked up separately.
            const Transform* parent = root->GetTransform().Parent();
            const CanvasGroupState above =
                parent != nullptr ? CanvasGroup::StateAt(*parent) : CanvasGroupState{};
            StartBatch(*root, Inherited{above, std::nullopt, nullptr});
        }
        // Stability keeps hierarchy order among equals: canvases A, B, C with orders 1, 0, 1 come
        // out as B, A, C.
        std::stable_sort(m_batches.begin(), m_batches.end(),
                         [](const UiGraphicBatch& a, const UiGraphicBatch& b) {
                             return a.canvas->SortingOrder() < b.canvas->SortingOrder();
                         });
        return std::move(m_batches);
    }

private:
    void StartBatch(const Canvas& canvas, Inherited inherited) {
        m_batches.push_back(UiGraphicBatch{&canvas, {}});
        // An index stays valid when a nested canvas pushes another batch and the vector
        // reallocates; a reference would not.
        const std::size_t index = m_batches.size() - 1;
        Visit(canvas.GetTransform(), index, inherited, true);
    }

    void Visit(const Transform& node, std::size_t batch, Inherited state, bool batchRoot) {
        const GameObject& object = node.GetGameObject();
        if (!object.ActiveInHierarchy()) {
            return;
        }
        if (const Canvas* canvas = FirstEnabled<Canvas>(object)) {
            // Without batchRoot, an overriding canvas would start a batch for itself again and
            // again when StartBatch visits it.
            if (!batchRoot && canvas->OverrideSorting()) {
                // Its own batch; masks do not reach across canvases that sort on their own.
                state.clip.reset();
                // The state goes over before this node's raycaster and groups are applied, since
                // the new visit to the same node applies them once.
                StartBatch(*canvas, state);
                return;
            }
            if (const auto* raycaster = object.GetComponent<GraphicRaycaster>()) {
                state.raycaster = raycaster;
            }
        }
        for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
            if (group->Enabled()) {
                state.group = state.group.Under(*group);
            }
        }
        const Mask* mask = FirstEnabled<Mask>(object);
        if (Graphic* graphic = FirstEnabled<Graphic>(object)) {
            const bool drawn = mask == nullptr || mask->ShowMaskGraphic();
            // Recorded before the clip is narrowed below, so a mask's own graphic is not cut by
            // its own rect, and before the children, so it lies beneath them.
            m_batches[batch].entries.push_back(
                UiGraphicEntry{graphic, state.raycaster, state.clip, state.group, drawn});
        }
        const auto* rect = AsRectTransform(&node);
        if (rect != nullptr && (mask != nullptr || FirstEnabled<RectMask2D>(object) != nullptr)) {
            const Rect own = rect->ScreenRect();
            state.clip = state.clip ? state.clip->Intersect(own) : own;
        }
        for (std::size_t i = 0; i < node.ChildCount(); ++i) {
            Visit(*node.GetChild(i), batch, state, false);
        }
    }

    std::vector<UiGraphicBatch> m_batches;
};

} // namespace

std::vector<UiGraphicBatch> UiGraphicCollector::Collect() {
    if (UiSystem* ui = UiSystem::Current()) {
        ui->RebuildIfDirty();
    }
    return Walker().Run(UiSystem::RootCanvases());
}

} // namespace engine
