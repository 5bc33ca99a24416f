#pragma once

#include <glm/vec3.hpp>

#include "engine/input/Finger.h"
#include "engine/math/Ray.h"

namespace engine {

class Camera;

/// The ray from the camera through the finger's screen position.
Ray GetRay(const Finger& finger, const Camera& camera);
/// The world point under the finger at a distance in front of the camera (along its view axis).
glm::vec3 GetWorldPosition(const Finger& finger, float distance, const Camera& camera);

} // namespace engine
