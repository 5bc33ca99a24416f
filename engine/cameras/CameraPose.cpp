/*
 * Mixes two camera poses into one for a blend.
 */
#include "engine/cameras/CameraPose.h"

#include <glm/common.hpp>

#include "engine/math/Rotation.h"
#include "engine/math/Scalar.h"

namespace engine {

CameraPose BlendPoses(const CameraPose& from, const CameraPose& to, float t) {
    // The lens values below use an unclamped lerp, so this clamp is what keeps them between both
    // ends: a t of 1.2 counts as 1.
    t = Clamp01(t);
    CameraPose pose;
    pose.position = glm::mix(from.position, to.position, t);
    pose.rotation = Slerp(from.rotation, to.rotation, t);
    pose.fieldOfView = LerpUnclamped(from.fieldOfView, to.fieldOfView, t);
    pose.nearClip = LerpUnclamped(from.nearClip, to.nearClip, t);
    pose.farClip = LerpUnclamped(from.farClip, to.farClip, t);
    return pose;
}

} // namespace engine
