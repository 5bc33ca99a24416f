#include "engine/ui/LayoutRebuilder.h"

#include <vector>

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

LayoutGroup* EnabledGroup(const GameObject& object) {
    // Skips the transform, which is never a group.
    for (std::size_t i = 1; i < object.ComponentCount(); ++i) {
        auto* group = dynamic_cast<LayoutGroup*>(&object.ComponentAt(i));
        if (group != nullptr && group->Enabled()) {
            return group;
        }
    }
    return nullptr;
}

/// The enabled groups of the active subtree, parents before children. Groups place rect
/// transforms only, so a plain transform ends the walk below it.
void CollectGroups(const RectTransform& node, std::vector<LayoutGroup*>& groups) {
    if (LayoutGroup* group = EnabledGroup(node.GetGameObject())) {
        groups.push_back(group);
    }
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        const RectTransform* child = AsRectTransform(node.GetChild(i));
        if (child != nullptr && child->GetGameObject().ActiveInHierarchy()) {
            CollectGroups(*child, groups);
        }
    }
}

} // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    if (!root.GetGameObject().ActiveInHierarchy()) {
        return;
    }
    std::vector<LayoutGroup*> groups;
    CollectGroups(root, groups);
    for (int axis = 0; axis < 2; ++axis) {
        // Reversed, every child comes before its parent; forward, every parent before its children.
        for (auto it = groups.rbegin(); it != groups.rend(); ++it) {
            (*it)->CalculateLayoutInput(axis);
        }
        for (LayoutGroup* group : groups) {
            group->SetLayout(axis);
        }
    }
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform&) {
    UiSystem::NotifyLayoutChanged();
}

} // namespace engine
