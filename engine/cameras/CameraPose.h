#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

/// Where a camera stands and how it sees: what a virtual camera works out each frame and a brain gives
/// its real camera.
struct CameraPose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    /// Vertical field of view in degrees.
    float fieldOfView = 60.0f;
    float nearClip = 0.3f;
    float farClip = 1000.0f;
};

/// The pose a fraction t (clamped to [0, 1]) of the way from one pose to another: position and lens
/// linearly, rotation along the shortest arc.
CameraPose BlendPoses(const CameraPose& from, const CameraPose& to, float t);

} // namespace engine
