#include "engine/math/Color32.h"

#include "engine/math/Scalar.h"

#include <cmath>

namespace engine {
namespace {

std::uint8_t ToByte(float channel) {
    // nearbyint rounds ties to even in the default rounding mode, as the usual engine's Round does.
    return static_cast<std::uint8_t>(std::nearbyint(Clamp01(channel) * 255.0f));
}

std::uint8_t LerpByte(std::uint8_t a, std::uint8_t b, float t) {
    return static_cast<std::uint8_t>(static_cast<float>(a) + static_cast<float>(b - a) * t);
}

} // namespace

Color32 Color32::FromColor(const Color& color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Color Color32::ToColor() const {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

Color32 Color32::Lerp(const Color32& a, const Color32& b, float t) {
    t = Clamp01(t);
    return {LerpByte(a.r, b.r, t), LerpByte(a.g, b.g, t), LerpByte(a.b, b.b, t), LerpByte(a.a, b.a, t)};
}

} // namespace engine
