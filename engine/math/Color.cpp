/*
 * Converts colours to and from hex text and blends them. Both text directions go through Color32,
 * so text carries 8 bits per channel, while the blends work on the float channels.
 */
#include "engine/math/Color.h"

#include "engine/math/Color32.h"
#include "engine/math/Scalar.h"

#include <array>

namespace engine {
namespace {

// Expects at most two digits, so that the value fits a byte: "fF" gives 15 * 16 + 15 = 255. One
// bad digit rejects the whole text in FromHex.
std::optional<std::uint8_t> HexByte(std::string_view twoDigits) {
    int value = 0;
    for (const char digit : twoDigits) {
        value *= 16;
        if (digit >= '0' && digit <= '9') {
            value += digit - '0';
        } else if (digit >= 'a' && digit <= 'f') {
            value += digit - 'a' + 10;
        } else if (digit >= 'A' && digit <= 'F') {
            value += digit - 'A' + 10;
        } else {
            return std::nullopt;
        }
    }
    return static_cast<std::uint8_t>(value);
}

std::string HexText(const Color32& color, bool withAlpha) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    const std::array<std::uint8_t, 4> channels{color.r, color.g, color.b, color.a};
    std::string text;
    for (std::size_t i = 0; i < (withAlpha ? 4u : 3u); ++i) {
        text += kDigits[channels[i] >> 4];
        text += kDigits[channels[i] & 0x0F];
    }
    return text;
}

} // namespace

std::optional<Color> Color::FromHex(std::string_view text) {
    if (text.empty() || text.front() != '#' || (text.size() != 7 && text.size() != 9)) {
        return std::nullopt;
    }
    // Alpha starts at 255 so that the seven-character form, whose loop ends after three channels,
    // comes out opaque.
    std::array<std::uint8_t, 4> channels{0, 0, 0, 255};
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        const std::optional<std::uint8_t> channel = HexByte(text.substr(1 + i * 2, 2));
        if (!channel) {
            return std::nullopt;
        }
        channels[i] = *channel;
    }
    return Color32(channels[0], channels[1], channels[2], channels[3]).ToColor();
}

std::string Color::ToHexRGB() const {
    return HexText(Color32::FromColor(*this), false);
}

std::string Color::ToHexRGBA() const {
    return HexText(Color32::FromColor(*this), true);
}

Color Color::Lerp(const Color& a, const Color& b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}

// Alpha blends like the other channels, and t outside [0, 1] extrapolates: from 0 to 0.5 at t = 2
// gives 1.
Color Color::LerpUnclamped(const Color& a, const Color& b, float t) {
    return a + (b - a) * t;
}

} // namespace engine
