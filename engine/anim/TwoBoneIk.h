#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

/// World-space pose of a three-joint limb (shoulder, elbow, hand or hip, knee, foot).
struct LimbPose {
    glm::vec3 root{0.0f};
    glm::vec3 mid{0.0f};
    glm::vec3 end{0.0f};
};

/// World-space rotations to apply on top of the root and mid joints' current rotations.
struct LimbCorrection {
    glm::quat root{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat mid{1.0f, 0.0f, 0.0f, 0.0f};
};

/// Analytic two-bone solver: bends the limb in the plane of its current bend (or of
/// the hint when given) so the end reaches the target, or points at it when out of
/// reach. Weight 0 leaves the limb as is, 1 reaches fully.
LimbCorrection SolveTwoBoneIk(const LimbPose& pose, const glm::vec3& target, float weight,
                              const glm::vec3* hint = nullptr);

/// The limb after applying a correction, for checking and chaining.
LimbPose ApplyLimbCorrection(const LimbPose& pose, const LimbCorrection& correction);

/// Rotation that turns a joint whose forward axis is `forward` (world) to look at the
/// target from `position`, blended by weight and limited to `maxAngleDegrees`.
glm::quat SolveLookAt(const glm::vec3& position, const glm::vec3& forward, const glm::vec3& target,
                      float weight, float maxAngleDegrees = 180.0f);

} // namespace engine
