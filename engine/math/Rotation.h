#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

// Rotations are glm quaternions in the engine's axes (forward +Z, up +Y, right +X, see Axes.h);
// all angles here are in degrees.

/// The rotation by z degrees about forward, then x about right, then y about up.
glm::quat Euler(const glm::vec3& degrees);
glm::quat Euler(float x, float y, float z);

/// The Euler angles of a rotation, each in [0, 360), so that Euler(ToEuler(q)) turns like q.
/// Looking straight up or down (x = 270 or 90) the z angle is 0 and y carries the whole turn.
glm::vec3 ToEuler(const glm::quat& rotation);

/// A turn of `degrees` about axis; identity for a zero axis.
glm::quat AngleAxis(float degrees, const glm::vec3& axis);

/// The rotation that turns +Z to forward with +Y as near up as possible. A zero forward logs a
/// warning and gives identity; a forward parallel to up turns +Z onto it by the shortest arc.
glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = glm::vec3(0.0f, 1.0f, 0.0f));

/// The shortest-arc rotation that turns direction `from` onto direction `to`; identity for zeros.
glm::quat FromToRotation(const glm::vec3& from, const glm::vec3& to);

/// The angle in degrees between two rotations, [0, 180].
float Angle(const glm::quat& a, const glm::quat& b);

/// from turned towards to by at most maxDegreesDelta, never past it.
glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegreesDelta);

/// Spherical blend along the shortest path with t clamped to [0, 1].
glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t);
glm::quat SlerpUnclamped(const glm::quat& a, const glm::quat& b, float t);
/// Component-wise blend along the shorter way round, normalised, with t clamped to [0, 1]: cheaper
/// than Slerp and uneven in angular speed.
glm::quat Lerp(const glm::quat& a, const glm::quat& b, float t);

} // namespace engine
