/*
 * Computes a component's position in the hierarchy by climbing its parents, and compares two
 * positions so that SortInHierarchyOrder can sort by them.
 */
#include "engine/core/HierarchyOrder.h"

#include "engine/core/GameObject.h"

namespace engine {

HierarchyPlace HierarchyPlace::Of(const Component& component) {
    HierarchyPlace place;
    for (const Transform* node = &component.GetTransform(); node != nullptr; node = node->Parent()) {
        place.path.push_back(node->SiblingIndex());
    }
    // The climb collects indices from the object up to its root; comparison needs the root's index
    // first.
    std::reverse(place.path.begin(), place.path.end());
    const GameObject& object = component.GetGameObject();
    while (place.component < object.ComponentCount() && &object.ComponentAt(place.component) != &component) {
        ++place.component;
    }
    return place;
}

bool HierarchyPlace::operator<(const HierarchyPlace& other) const {
    // An object comes before its descendants, and its own components before theirs.
    if (path != other.path) {
        // A prefix compares as less: {0, 2} precedes {0, 2, 1}, which precedes {0, 3}.
        return std::lexicographical_compare(path.begin(), path.end(), other.path.begin(), other.path.end());
    }
    return component < other.component;
}

} // namespace engine
