#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

/// Rotation from Euler angles in degrees, applied about Z, then X, then Y (roll, pitch, yaw).
glm::quat EulerToRotation(const glm::vec3& degrees);
/// Euler angles in degrees (each in [0, 360)) that EulerToRotation turns back into the rotation.
glm::vec3 RotationToEuler(const glm::quat& rotation);
/// Rotation that turns +Z to the forward direction with +Y as close to up as possible.
/// Identity for a zero forward; a forward parallel to up picks another up.
glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = glm::vec3(0.0f, 1.0f, 0.0f));

} // namespace engine
