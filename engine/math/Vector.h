#pragma once

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

/// Linear blend of two vectors with t clamped to [0, 1].
template <glm::length_t L>
glm::vec<L, float> Lerp(const glm::vec<L, float>& a, const glm::vec<L, float>& b, float t) {
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    return a + (b - a) * t;
}

/// The unit vector of v; a vector too short to have a direction (length <= 1e-5) gives zero.
glm::vec3 NormalizeSafe(const glm::vec3& v);

/// The unsigned angle between two directions in degrees, [0, 180]; 0 when either is zero.
float Angle(const glm::vec3& from, const glm::vec3& to);

/// The angle from `from` to `to` in degrees, positive when turning about `axis` clockwise as seen
/// looking along the axis (so from forward to right about up is +90).
float SignedAngle(const glm::vec3& from, const glm::vec3& to, const glm::vec3& axis);

/// The part of v along onNormal; zero when onNormal is zero.
glm::vec3 Project(const glm::vec3& v, const glm::vec3& onNormal);

/// v with its part along planeNormal removed; v itself when the normal is zero.
glm::vec3 ProjectOnPlane(const glm::vec3& v, const glm::vec3& planeNormal);

/// current moved towards target by at most maxDistanceDelta, never past it.
glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDistanceDelta);

/// v shortened to maxLength when longer.
glm::vec3 ClampMagnitude(const glm::vec3& v, float maxLength);

} // namespace engine
