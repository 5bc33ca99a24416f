/*
 * Paints white sprites on the CPU, with the shape held in the alpha channel. Circle and Rounded
 * use the same distance function and differ only in the corner radius; FromDistance turns that
 * distance into texels and wraps the texture in a Sprite. White needs no shape and skips that
 * path.
 */
#include "engine/render/BuiltinSprites.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "engine/render/Texture2D.h"

namespace engine {
namespace {

/// A white square texture whose alpha is the coverage a signed distance (negative inside) gives
/// each texel centre.
Sprite FromDistance(int size, const char* name, float (*distance)(glm::vec2 point, float half, float radius),
                    float radius) {
    std::vector<Color32> pixels(static_cast<std::size_t>(size * size));
    const float half = static_cast<float>(size) * 0.5f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Texel centres, measured from the middle of the square: for size 128, column 0 lies
            // at 0.5 - 64 = -63.5.
            const glm::vec2 point(static_cast<float>(x) + 0.5f - half, static_cast<float>(y) + 0.5f - half);
            // The edge is a ramp one texel wide: distance -0.5 or less is opaque, 0 gives alpha
            // 128, and 0.5 or more is clear.
            const float coverage = std::clamp(0.5f - distance(point, half, radius), 0.0f, 1.0f);
            pixels[static_cast<std::size_t>(y * size + x)] =
                Color32(255, 255, 255, static_cast<std::uint8_t>(std::lround(coverage * 255.0f)));
        }
    }
    std::shared_ptr<Texture2D> texture = Texture2D::FromPixels(size, size, std::move(pixels));
    texture->name = name;
    return Sprite::Whole(std::move(texture), name);
}

float RoundedDistance(glm::vec2 point, float half, float radius) {
    // With half 64 and radius 32, the point (63.5, 0) gives inner (31.5, -32) and distance 31.5 -
    // 32 = -0.5, just inside.
    const glm::vec2 inner = glm::abs(point) - glm::vec2(half - radius);
    return glm::length(glm::max(inner, glm::vec2(0.0f))) + std::min(std::max(inner.x, inner.y), 0.0f) -
           radius;
}

} // namespace

Sprite BuiltinSprites::White() {
    auto texture = std::make_shared<Texture2D>(4, 4);
    texture->name = "builtin/white";
    return Sprite::Whole(std::move(texture), "builtin/white");
}

Sprite BuiltinSprites::Circle(int size) {
    // A radius of half the side leaves no straight edges, so the rounded square becomes a disc.
    return FromDistance(size, "builtin/circle", RoundedDistance, static_cast<float>(size) * 0.5f);
}

Sprite BuiltinSprites::Rounded(int size, int radius) {
    // Corners beyond half the side would overlap: size 128 with radius 100 is cut to 64.
    const int corner = std::clamp(radius, 0, size / 2);
    Sprite sprite = FromDistance(size, "builtin/rounded", RoundedDistance, static_cast<float>(corner));
    sprite.border = glm::vec4(static_cast<float>(corner));
    return sprite;
}

} // namespace engine
