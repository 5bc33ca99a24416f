#pragma once

#include <glm/vec3.hpp>

namespace techart {

/// Cubic Bezier segment math in single precision. Positions clamp the parameter to [0, 1], so a
/// parameter outside it gives the segment's end points; the tangent does not.
class BezierCurve {
public:
    /// The quadratic point by nested interpolation.
    static glm::vec3 Square(const glm::vec3& c0, const glm::vec3& c1, const glm::vec3& c2, float t);
    /// The cubic point: the blend of the two quadratic points of the first and last three controls.
    static glm::vec3 Cube(const glm::vec3& c0, const glm::vec3& c1, const glm::vec3& c2, const glm::vec3& c3,
                          float t);
    /// The derivative at t (not normalised).
    static glm::vec3 Tangent(const glm::vec3& c0, const glm::vec3& c1, const glm::vec3& c2,
                             const glm::vec3& c3, float t);
    /// The parameter of the segment point nearest p, by sampling t = 0, 0.01, ... while t < 1 (101
    /// samples; 1 itself is never sampled). An earlier sample wins a tie. minDistance receives the
    /// distance of that sample.
    static float CubeInverse(const glm::vec3& c0, const glm::vec3& c1, const glm::vec3& c2,
                             const glm::vec3& c3, const glm::vec3& p, float& minDistance);
};

} // namespace techart
