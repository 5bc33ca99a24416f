#pragma once

namespace engine {

/// Smooth 2-D gradient noise in [0, 1]: 0.5 on every integer lattice point, continuous with a
/// continuous slope, the same on every platform. Non-finite input gives 0.5.
float PerlinNoise(float x, float y);

} // namespace engine
