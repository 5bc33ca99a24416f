#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

/// The id of a material property name: a 32-bit FNV-1a hash of the name, the same in every run, so
/// ids need no shared table and can be computed once and kept.
using ShaderPropertyId = std::uint32_t;

constexpr ShaderPropertyId PropertyToId(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (char c : name) {
        hash ^= static_cast<std::uint8_t>(c);
        hash *= 16777619u;
    }
    return hash;
}

} // namespace engine
