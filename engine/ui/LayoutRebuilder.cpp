#include "engine/ui/LayoutRebuilder.h"

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

LayoutGroup* EnabledGroup(const Transform& node) {
    for (LayoutGroup* group : node.GetComponents<LayoutGroup>()) {
        if (group->Enabled()) {
            return group;
        }
    }
    return nullptr;
}

template <typename Visit>
void ForEachActiveChild(const Transform& node, Visit&& visit) {
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        // Groups place rect transforms only; a plain transform ends the layout below it.
        auto* child = dynamic_cast<RectTransform*>(node.GetChild(i));
        if (child != nullptr && child->GetGameObject().ActiveInHierarchy()) {
            visit(*child);
        }
    }
}

void CalculateInputs(const Transform& node, int axis) {
    ForEachActiveChild(node, [axis](const Transform& child) { CalculateInputs(child, axis); });
    if (LayoutGroup* group = EnabledGroup(node)) {
        group->CalculateLayoutInput(axis);
    }
}

void SetLayouts(const Transform& node, int axis) {
    if (LayoutGroup* group = EnabledGroup(node)) {
        group->SetLayout(axis);
    }
    ForEachActiveChild(node, [axis](const Transform& child) { SetLayouts(child, axis); });
}

} // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    if (!root.GetGameObject().ActiveInHierarchy()) {
        return;
    }
    for (int axis = 0; axis < 2; ++axis) {
        CalculateInputs(root, axis);
        SetLayouts(root, axis);
    }
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform&) {
    UiSystem::NotifyLayoutChanged();
}

} // namespace engine
