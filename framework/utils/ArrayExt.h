#pragma once

#include "engine/log/Log.h"
#include "engine/random/RandomGenerator.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

namespace framework {

/// Array helpers: shuffles with one random key per element, and sub-ranges.
class ArrayExt {
public:
    /// A new order from a generator seeded from the clock.
    template <typename T>
    static std::vector<T> Shuffle(const std::vector<T>& array) {
        const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
        return Shuffle(array, static_cast<int>(ticks & 0x7fffffff));
    }

    /// One seed always gives one order, on every platform: the keys come from the engine's portable
    /// generator, and equal keys keep their order in the input. Saved level orders depend on it.
    template <typename T>
    static std::vector<T> Shuffle(const std::vector<T>& array, int seed) {
        engine::RandomGenerator generator(seed);
        std::vector<std::uint32_t> keys(array.size());
        for (auto& key : keys) {
            key = generator.NextUInt();
        }
        std::vector<std::size_t> order(array.size());
        std::iota(order.begin(), order.end(), std::size_t{0});
        std::stable_sort(order.begin(), order.end(),
                         [&keys](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
        std::vector<T> shuffled;
        shuffled.reserve(array.size());
        for (const std::size_t index : order) {
            shuffled.push_back(array[index]);
        }
        return shuffled;
    }

    /// A copy of length elements from index; a range outside the data is logged and gives none.
    template <typename T>
    static std::vector<T> SubArray(const std::vector<T>& data, std::size_t index, std::size_t length) {
        if (index > data.size() || length > data.size() - index) {
            engine::Log::Error("ArrayExt: SubArray: " + std::to_string(length) + " elements from " +
                               std::to_string(index) + " lie outside an array of " +
                               std::to_string(data.size()));
            return {};
        }
        return std::vector<T>(data.begin() + static_cast<std::ptrdiff_t>(index),
                              data.begin() + static_cast<std::ptrdiff_t>(index + length));
    }
};

} // namespace framework
