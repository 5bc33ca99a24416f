/*
 * Builds, compares and blends quaternion rotations, taking degrees and converting to radians at
 * the glm calls. Euler and ToEuler are a pair and must agree on one turn order. Zero-length
 * directions are caught by comparing the result of NormalizeSafe with zero, and RotateTowards and
 * Slerp both end in SlerpUnclamped, which normalises the result.
 */
#include "engine/math/Rotation.h"

#include "engine/log/Log.h"
#include "engine/math/Scalar.h"
#include "engine/math/Vector.h"

#include <glm/gtx/quaternion.hpp>
#include <glm/mat3x3.hpp>

#include <cmath>

namespace engine {
namespace {

float WrapDegrees(float degrees) {
    const float wrapped = Repeat(degrees, 360.0f);
    // Repeat can return 360 itself: for a tiny negative angle, adding 360 rounds to exactly 360,
    // which becomes 0 here to keep the range half-open.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

} // namespace

glm::quat Euler(const glm::vec3& degrees) {
    const glm::quat aboutRight = glm::angleAxis(degrees.x * kDeg2Rad, glm::vec3(1.0f, 0.0f, 0.0f));
    const glm::quat aboutUp = glm::angleAxis(degrees.y * kDeg2Rad, glm::vec3(0.0f, 1.0f, 0.0f));
    const glm::quat aboutForward = glm::angleAxis(degrees.z * kDeg2Rad, glm::vec3(0.0f, 0.0f, 1.0f));
    // The rightmost factor turns first. Changing this order would break the matrix terms that
    // ToEuler reads.
    return aboutUp * aboutRight * aboutForward;
}

glm::quat Euler(float x, float y, float z) {
    return Euler(glm::vec3(x, y, z));
}

glm::vec3 ToEuler(const glm::quat& rotation) {
    // For M = Ry * Rx * Rz: M[1][2] = -sin x, M[1][0] / M[1][1] give z, M[0][2] / M[2][2] give y
    // (row, column). glm matrices index [column][row].
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // Rounding can push the term slightly past 1, where asin would give NaN.
    const float sinX = Clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y = 0.0f;
    float z = 0.0f;
    if (std::fabs(sinX) < 0.9999999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: only y - z (or y + z) is defined; put it all in y.
        y = std::atan2(-m[0][2], m[0][0]);
    }
    return glm::vec3(WrapDegrees(x * kRad2Deg), WrapDegrees(y * kRad2Deg), WrapDegrees(z * kRad2Deg));
}

glm::quat AngleAxis(float degrees, const glm::vec3& axis) {
    const glm::vec3 unitAxis = NormalizeSafe(axis);
    if (unitAxis == glm::vec3(0.0f)) {
        return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    }
    return glm::angleAxis(degrees * kDeg2Rad, unitAxis);
}

glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up) {
    const glm::vec3 unitForward = NormalizeSafe(forward);
    if (unitForward == glm::vec3(0.0f)) {
        Log::Warning("LookRotation: the forward vector is zero; using the identity rotation");
        return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    }
    // The operand order fixes the handedness: +Y cross +Z gives +X. The result is zero when up is
    // zero or parallel to forward, and FromToRotation takes over.
    const glm::vec3 right = NormalizeSafe(glm::cross(up, unitForward));
    if (right == glm::vec3(0.0f)) {
        return FromToRotation(glm::vec3(0.0f, 0.0f, 1.0f), unitForward);
    }
    // Both inputs are unit length and perpendicular, so this needs no normalising.
    const glm::vec3 trueUp = glm::cross(unitForward, right);
    return glm::normalize(glm::quat_cast(glm::mat3(right, trueUp, unitForward)));
}

glm::quat FromToRotation(const glm::vec3& from, const glm::vec3& to) {
    const glm::vec3 unitFrom = NormalizeSafe(from);
    const glm::vec3 unitTo = NormalizeSafe(to);
    if (unitFrom == glm::vec3(0.0f) || unitTo == glm::vec3(0.0f)) {
        return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    }
    return glm::rotation(unitFrom, unitTo);
}

float Angle(const glm::quat& a, const glm::quat& b) {
    // q and -q are the same rotation, hence the absolute value. The dot product is the cosine of
    // half the angle: a 90-degree turn gives about 0.707, and acos yields 45, doubled below.
    // Rotations closer than about 0.16 degrees count as equal.
    const float cosine = std::fmin(std::fabs(glm::dot(a, b)), 1.0f);
    return cosine > 1.0f - 1e-6f ? 0.0f : std::acos(cosine) * 2.0f * kRad2Deg;
}

glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    if (angle == 0.0f) {
        return to;
    }
    // The allowed share of the whole angle becomes t: 30 of 90 degrees gives 1/3. The zero check
    // above also keeps this division valid.
    return SlerpUnclamped(from, to, std::fmin(1.0f, maxDegreesDelta / angle));
}

glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t) {
    return SlerpUnclamped(a, b, Clamp01(t));
}

glm::quat SlerpUnclamped(const glm::quat& a, const glm::quat& b, float t) {
    return glm::normalize(glm::slerp(a, b, t));
}

glm::quat Lerp(const glm::quat& a, const glm::quat& b, float t) {
    t = Clamp01(t);
    // Negating b keeps its rotation but puts it on the same side as a, so the blend takes the
    // shorter way and unit inputs cannot cancel out.
    const glm::quat end = glm::dot(a, b) < 0.0f ? -b : b;
    const glm::quat blend(a.w + (end.w - a.w) * t, a.x + (end.x - a.x) * t, a.y + (end.y - a.y) * t,
                          a.z + (end.z - a.z) * t);
    const float length = glm::length(blend);
    return length > 1e-6f ? blend / length : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}

} // namespace engine
