#include "engine/math/PerlinNoise.h"

#include "engine/math/Scalar.h"

#include <cmath>
#include <cstdint>

namespace engine {
namespace {

/// Integer hash of a lattice point; picks its gradient without a permutation table.
std::uint32_t LatticeHash(std::int64_t ix, std::int64_t iy) {
    std::uint32_t h =
        static_cast<std::uint32_t>(ix) * 374761393u + static_cast<std::uint32_t>(iy) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

/// Dot product of the lattice point's gradient, one of (+-1, +-1), (+-1, 0), (0, +-1), with (dx, dy).
float GradientDot(std::uint32_t hash, float dx, float dy) {
    switch (hash & 7u) {
    case 0:
        return dx + dy;
    case 1:
        return -dx + dy;
    case 2:
        return dx - dy;
    case 3:
        return -dx - dy;
    case 4:
        return dx;
    case 5:
        return -dx;
    case 6:
        return dy;
    default:
        return -dy;
    }
}

float Fade(float t) {
    return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

} // namespace

float PerlinNoise(float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y)) {
        return 0.5f;
    }
    // Beyond 2^40 floats have no fraction left; keeping the cell index there avoids overflow.
    constexpr float kLimit = 1099511627776.0f;
    x = Clamp(x, -kLimit, kLimit);
    y = Clamp(y, -kLimit, kLimit);
    const float cellX = std::floor(x);
    const float cellY = std::floor(y);
    const auto ix = static_cast<std::int64_t>(cellX);
    const auto iy = static_cast<std::int64_t>(cellY);
    const float fx = x - cellX;
    const float fy = y - cellY;

    const float n00 = GradientDot(LatticeHash(ix, iy), fx, fy);
    const float n10 = GradientDot(LatticeHash(ix + 1, iy), fx - 1.0f, fy);
    const float n01 = GradientDot(LatticeHash(ix, iy + 1), fx, fy - 1.0f);
    const float n11 = GradientDot(LatticeHash(ix + 1, iy + 1), fx - 1.0f, fy - 1.0f);

    const float u = Fade(fx);
    const float v = Fade(fy);
    const float noise = LerpUnclamped(LerpUnclamped(n00, n10, u), LerpUnclamped(n01, n11, u), v);
    return Clamp01(0.5f + 0.5f * noise);
}

} // namespace engine
