/*
 * Turns a finger's screen position into a world ray or point through the camera's own screen
 * conversions.
 */
#include "engine/render/FingerRays.h"

#include "engine/render/Camera.h"

namespace engine {

Ray GetRay(const Finger& finger, const Camera& camera) {
    return camera.ScreenPointToRay(finger.screenPosition);
}

glm::vec3 GetWorldPosition(const Finger& finger, float distance, const Camera& camera) {
    return camera.ScreenToWorldPoint(glm::vec3(finger.screenPosition, distance));
}

} // namespace engine
