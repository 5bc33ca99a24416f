/*
 * Moves a value towards a target like a damped spring, one time step per call. The float, vec2 and
 * vec3 overloads share one template, and the velocity reference carries the motion from one call
 * to the next.
 */
#include "engine/math/SmoothDamp.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Lets the template treat a float as a one-dimensional vector: the square root of Dot(a, a) is its
// absolute value, and the sign of Dot tells whether two values point the same way.
float Dot(float a, float b) {
    return a * b;
}
template <glm::length_t L>
float Dot(const glm::vec<L, float>& a, const glm::vec<L, float>& b) {
    return glm::dot(a, b);
}

/// One step of the critically damped spring, approximating exp(-omega dt) by its Taylor-Pade form.
template <typename V>
V SmoothDampStep(V current, V target, V& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    // Written as a negation so that a NaN step also returns here.
    if (!(deltaTime > 0.0f)) {
        return current;
    }
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // With smoothTime 1 and deltaTime 0.5, x is 1 and decay is 1 / 2.715, about 0.368, close to
    // exp(-1).
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    const V originalTarget = target;
    V change = current - target;
    const float maxChange = maxSpeed * smoothTime;
    const float changeLength = std::sqrt(Dot(change, change));
    if (changeLength > maxChange) {
        change = change / changeLength * maxChange;
    }
    // The spring pulls towards this nearer point when the distance was limited; the overshoot test
    // needs the real target, kept in originalTarget.
    target = current - change;

    const V temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    V output = target + (change + temp) * decay;

    // Past the target means overshoot: stop there.
    if (Dot(originalTarget - current, output - originalTarget) > 0.0f) {
        output = originalTarget;
        // Leftover speed would carry the next step past the target again.
        velocity = V(0.0f);
    }
    return output;
}

} // namespace

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
    return SmoothDampStep(current, target, velocity, smoothTime, deltaTime, maxSpeed);
}

glm::vec2 SmoothDamp(const glm::vec2& current, const glm::vec2& target, glm::vec2& velocity, float smoothTime,
                     float deltaTime, float maxSpeed) {
    return SmoothDampStep(current, target, velocity, smoothTime, deltaTime, maxSpeed);
}

glm::vec3 SmoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity, float smoothTime,
                     float deltaTime, float maxSpeed) {
    return SmoothDampStep(current, target, velocity, smoothTime, deltaTime, maxSpeed);
}

} // namespace engine
