#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

/// Where a component stands in its engine's hierarchy: the sibling index of each object from the root
/// down, then the component's place on its object. Comparing two places orders them as a walk over the
/// roots in order, depth first, visits them.
struct HierarchyPlace {
    std::vector<int> path;
    std::size_t component = 0;

    static HierarchyPlace Of(const Component& component);
    bool operator<(const HierarchyPlace& other) const;
};

/// Puts components in the order a depth-first walk over the roots finds them.
template <typename T>
void SortInHierarchyOrder(std::vector<T*>& components) {
    std::vector<std::pair<HierarchyPlace, T*>> placed;
    placed.reserve(components.size());
    for (T* component : components) {
        placed.emplace_back(HierarchyPlace::Of(*component), component);
    }
    std::sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < placed.size(); ++i) {
        components[i] = placed[i].second;
    }
}

} // namespace engine
