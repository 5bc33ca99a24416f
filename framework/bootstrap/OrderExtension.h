#pragma once

#include "framework/bootstrap/IOrder.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace framework {

/// Ascending order of installers and start-up gates; objects without IOrder count as 0.
class OrderExtension {
public:
    template <typename T>
    static std::int32_t KeyOf(const T& object) {
        const auto* ordered = dynamic_cast<const IOrder*>(&object);
        return ordered != nullptr ? ordered->Order() : 0;
    }

    /// The comparison: true when a's key is below b's.
    template <typename T>
    static bool Sorter(const T& a, const T& b) {
        return KeyOf(a) < KeyOf(b);
    }

    /// Sorts by key; equal keys keep their list order (a choice: the order promises nothing for them).
    template <typename T>
    static void Sort(std::vector<std::shared_ptr<T>>& items) {
        std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) {
            return a && b ? Sorter(*a, *b) : (a != nullptr && b == nullptr);
        });
    }
};

} // namespace framework
