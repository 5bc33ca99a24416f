/*
 * Vector helpers for lengths, angles, projections and limited moves. Near-zero lengths are tested
 * before dividing, so degenerate input gives a defined result instead of NaN.
 */
#include "engine/math/Vector.h"

#include "engine/math/Scalar.h"

#include <cmath>

namespace engine {

glm::vec3 NormalizeSafe(const glm::vec3& v) {
    const float length = glm::length(v);
    // Short vectors become exactly zero, which lets callers detect them with ==.
    return length > 1e-5f ? v / length : glm::vec3(0.0f);
}

float Angle(const glm::vec3& from, const glm::vec3& to) {
    const float denominator = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (denominator < 1e-15f) {
        return 0.0f;
    }
    // Rounding can take the ratio just outside [-1, 1], where acos gives NaN.
    const float cosine = Clamp(glm::dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * kRad2Deg;
}

float SignedAngle(const glm::vec3& from, const glm::vec3& to, const glm::vec3& axis) {
    const float unsignedAngle = Angle(from, to);
    // From +X to +Y is 90 about +Z and -90 about -Z.
    return glm::dot(axis, glm::cross(from, to)) < 0.0f ? -unsignedAngle : unsignedAngle;
}

glm::vec3 Project(const glm::vec3& v, const glm::vec3& onNormal) {
    const float squaredLength = glm::dot(onNormal, onNormal);
    if (squaredLength < 1e-12f) {
        return glm::vec3(0.0f);
    }
    // Dividing by the squared length allows a normal of any length: (3, 4, 0) onto (2, 0, 0) gives
    // 6 / 4 * 2 = 3 along x.
    return onNormal * (glm::dot(v, onNormal) / squaredLength);
}

glm::vec3 ProjectOnPlane(const glm::vec3& v, const glm::vec3& planeNormal) {
    const float squaredLength = glm::dot(planeNormal, planeNormal);
    if (squaredLength < 1e-12f) {
        // Project returns zero for such a normal, so the two parts still add up to v.
        return v;
    }
    return v - planeNormal * (glm::dot(v, planeNormal) / squaredLength);
}

glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDistanceDelta) {
    const glm::vec3 toTarget = target - current;
    const float squaredDistance = glm::dot(toTarget, toTarget);
    // Squaring would hide a negative delta, so its sign is tested first; a negative delta moves
    // away from the target.
    if (squaredDistance == 0.0f ||
        (maxDistanceDelta >= 0.0f && squaredDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + toTarget / std::sqrt(squaredDistance) * maxDistanceDelta;
}

glm::vec3 ClampMagnitude(const glm::vec3& v, float maxLength) {
    const float squaredLength = glm::dot(v, v);
    if (squaredLength > maxLength * maxLength) {
        return v / std::sqrt(squaredLength) * maxLength;
    }
    return v;
}

} // namespace engine
