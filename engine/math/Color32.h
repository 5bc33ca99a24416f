#pragma once

#include "engine/math/Color.h"

#include <cstdint>

namespace engine {

/// An RGBA colour with 8-bit channels, as vertex colours and hex texts hold it.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha)
        : r(red), g(green), b(blue), a(alpha) {}

    /// Each channel clamped to [0, 1], times 255, rounded to nearest (ties to even).
    static Color32 FromColor(const Color& color);
    /// Each channel divided by 255, so FromColor(c.ToColor()) == c.
    Color ToColor() const;

    /// Blend channel by channel with t clamped to [0, 1], truncating like a byte cast.
    static Color32 Lerp(const Color32& a, const Color32& b, float t);

    bool operator==(const Color32&) const = default;
};

} // namespace engine
