/*
 * Works out joint rotations that bring a limb's end to a target or turn a joint to face one. The
 * limb solver places the middle joint by the law of cosines, then expresses the new pose as two
 * world-space rotations, which the apply function replays on a pose in the same order. Both
 * solvers clamp the weight to 0..1 and answer degenerate input with identity rotations.
 */
#include "engine/anim/TwoBoneIk.h"

#include <algorithm>
#include <cmath>

#include <glm/gtx/quaternion.hpp>

namespace engine {
namespace {

constexpr float kEpsilon = 1e-6f;
const glm::quat kIdentity{1.0f, 0.0f, 0.0f, 0.0f};

/// Shortest rotation from one direction to another; identity for degenerate input.
glm::quat FromTo(const glm::vec3& from, const glm::vec3& to) {
    const float fromLength = glm::length(from);
    const float toLength = glm::length(to);
    if (fromLength < kEpsilon || toLength < kEpsilon) {
        return kIdentity;
    }
    // The glm call expects unit vectors, hence the division and the length check before it.
    return glm::rotation(from / fromLength, to / toLength);
}

/// Any unit vector perpendicular to the given one.
glm::vec3 AnyPerpendicular(const glm::vec3& v) {
    // The input must have unit length for the 0.9 test to work. It picks an axis that isn't nearly
    // parallel to v, as a parallel one would give a zero cross product that can't be normalized.
    const glm::vec3 axis = std::abs(v.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
    return glm::normalize(glm::cross(v, axis));
}

} // namespace

LimbCorrection SolveTwoBoneIk(const LimbPose& pose, const glm::vec3& target, float weight,
                              const glm::vec3* hint) {
    weight = std::clamp(weight, 0.0f, 1.0f);
    const float upper = glm::length(pose.mid - pose.root);
    const float lower = glm::length(pose.end - pose.mid);
    const glm::vec3 toTarget = target - pose.root;
    const float targetDistance = glm::length(toTarget);
    if (weight <= 0.0f || upper < kEpsilon || lower < kEpsilon || targetDistance < kEpsilon) {
        return {};
    }
    // Keeps the triangle solvable: bones of 3 and 2 can span just over 1 to just under 5, so a
    // target at 8 leaves the limb almost straight and pointing at it.
    const float reach =
        std::clamp(targetDistance, std::abs(upper - lower) + kEpsilon, upper + lower - kEpsilon);

    // The bend plane: from the hint when given, else from the current elbow.
    const glm::vec3 targetDir = toTarget / targetDistance;
    glm::vec3 bend = (hint != nullptr ? *hint : pose.mid) - pose.root;
    // Removes the part along the target direction, leaving the sideways pull of the elbow or hint.
    // Nothing is left when these lie on the line to the target, so some perpendicular is chosen.
    bend -= targetDir * glm::dot(bend, targetDir);
    bend = glm::length(bend) < kEpsilon ? AnyPerpendicular(targetDir) : glm::normalize(bend);

    // Law of cosines for the angle at the root between the limb's reach and the upper bone.
    const float cosRoot =
        std::clamp((upper * upper + reach * reach - lower * lower) / (2.0f * upper * reach), -1.0f, 1.0f);
    // Bones of 3 and 4 with a reach of 5 give a cosine of 18 / 30 = 0.6, so the middle joint lands
    // 1.8 along the target direction and 2.4 to the side.
    const float rootAngle = std::acos(cosRoot);
    const glm::vec3 desiredMid =
        pose.root + (targetDir * std::cos(rootAngle) + bend * std::sin(rootAngle)) * upper;
    const glm::vec3 desiredEnd = pose.root + targetDir * reach;

    LimbCorrection full;
    full.root = FromTo(pose.mid - pose.root, desiredMid - pose.root);
    // The root's rotation carries the lower bone along, so the middle joint only corrects what
    // remains after it.
    const glm::vec3 rotatedLower = full.root * (pose.end - pose.mid);
    full.mid = FromTo(rotatedLower, desiredEnd - desiredMid);

    LimbCorrection result;
    // Each joint turns by its own share of the full angle, so at partial weight the end needn't
    // lie on the straight line to the target.
    result.root = glm::slerp(kIdentity, full.root, weight);
    result.mid = glm::slerp(kIdentity, full.mid, weight);
    return result;
}

LimbPose ApplyLimbCorrection(const LimbPose& pose, const LimbCorrection& correction) {
    LimbPose result;
    result.root = pose.root;
    result.mid = pose.root + correction.root * (pose.mid - pose.root);
    // The root's rotation comes first and the middle one on top, matching the solver; bone lengths
    // don't change.
    result.end = result.mid + correction.mid * (correction.root * (pose.end - pose.mid));
    return result;
}

glm::quat SolveLookAt(const glm::vec3& position, const glm::vec3& forward, const glm::vec3& target,
                      float weight, float maxAngleDegrees) {
    weight = std::clamp(weight, 0.0f, 1.0f);
    const glm::vec3 toTarget = target - position;
    if (weight <= 0.0f || glm::length(toTarget) < kEpsilon || glm::length(forward) < kEpsilon) {
        return kIdentity;
    }
    glm::quat full = FromTo(forward, toTarget);
    const float angle = glm::angle(full);
    const float maxAngle = glm::radians(std::max(0.0f, maxAngleDegrees));
    if (angle > maxAngle && angle > kEpsilon) {
        // The limit applies before the weight: a 90 degree turn limited to 60 and weighted 0.5
        // gives 30. A negative limit counts as 0.
        full = glm::slerp(kIdentity, full, maxAngle / angle);
    }
    return glm::slerp(kIdentity, full, weight);
}

} // namespace engine
