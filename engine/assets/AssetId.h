#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

/// Asset ids: 32 lower-case hexadecimal characters, no dashes or braces.
class AssetId {
public:
    static constexpr std::size_t Length = 32;
    static bool IsValid(std::string_view text);
};

} // namespace engine
