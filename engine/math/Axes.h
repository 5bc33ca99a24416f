#pragma once

#include <glm/vec3.hpp>

namespace engine {

// Coordinate convention of the whole engine: forward is +Z, up is +Y, right is +X
// (right = cross(up, forward)). A rotation of +90 degrees about up turns forward into right,
// and the transform's forward, up and right read the same axes.

inline constexpr glm::vec3 kForward{0.0f, 0.0f, 1.0f};
inline constexpr glm::vec3 kBack{0.0f, 0.0f, -1.0f};
inline constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};
inline constexpr glm::vec3 kDown{0.0f, -1.0f, 0.0f};
inline constexpr glm::vec3 kRight{1.0f, 0.0f, 0.0f};
inline constexpr glm::vec3 kLeft{-1.0f, 0.0f, 0.0f};

} // namespace engine
