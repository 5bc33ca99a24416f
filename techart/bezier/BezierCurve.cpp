/*
 * Evaluates cubic Bezier segments by repeated linear interpolation and searches them for the
 * nearest point. Cube blends two Square results, and CubeInverse calls Cube for its samples; no
 * state is kept between calls.
 */
#include "techart/bezier/BezierCurve.h"

#include <limits>

#include <glm/geometric.hpp>

#include "engine/math/Scalar.h"

namespace techart {

glm::vec3 BezierCurve::Square(const glm::vec3& c0, const glm::vec3& c1, const glm::vec3& c2, float t) {
    const float c = engine::Clamp01(t);
    const glm::vec3 a = c0 + (c1 - c0) * c;
    const glm::vec3 b = c1 + (c2 - c1) * c;
    return a + (b - a) * c;
}

glm::vec3 BezierCurve::Cube(const glm::vec3& c0, const glm::vec3& c1, const glm::vec3& c2,
                            const glm::vec3& c3, float t) {
    const glm::vec3 a = Square(c0, c1, c2, t);
    const glm::vec3 b = Square(c1, c2, c3, t);
    return a + (b - a) * engine::Clamp01(t);
}

glm::vec3 BezierCurve::Tangent(const glm::vec3& c0, const glm::vec3& c1, const glm::vec3& c2,
                               const glm::vec3& c3, float t) {
    // At t = 0 this gives 3(c1 - c0) and at t = 1 it gives 3(c3 - c2), so a tangent point lying on
    // its anchor makes the derivative zero there.
    const float u = 1.0f - t;
    return -3.0f * u * u * c0 + (3.0f * u * u - 6.0f * u * t) * c1 + (6.0f * u * t - 3.0f * t * t) * c2 +
           3.0f * t * t * c3;
}

float BezierCurve::CubeInverse(const glm::vec3& c0, const glm::vec3& c1, const glm::vec3& c2,
                               const glm::vec3& c3, const glm::vec3& p, float& minDistance) {
    // Starting at the largest float lets the first finite distance win; if the distances are NaN,
    // 0 is returned and minDistance keeps this value.
    minDistance = std::numeric_limits<float>::max();
    float best = 0.0f;
    // The parameter grows in single precision, so the sample set is the same on every platform.
    for (float t = 0.0f; t < 1.0f; t += 0.01f) {
        const float distance = glm::distance(Cube(c0, c1, c2, c3, t), p);
        if (distance < minDistance) {
            minDistance = distance;
            best = t;
        }
    }
    return best;
}

} // namespace techart
