#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <limits>

namespace engine {

/// Critically damped approach of current towards target, reaching it in about smoothTime seconds
/// without overshooting. `velocity` is the caller's state between calls (start it at zero);
/// the speed is limited to maxSpeed. A step of dt <= 0 leaves both value and velocity unchanged.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = std::numeric_limits<float>::infinity());
glm::vec2 SmoothDamp(const glm::vec2& current, const glm::vec2& target, glm::vec2& velocity, float smoothTime,
                     float deltaTime, float maxSpeed = std::numeric_limits<float>::infinity());
glm::vec3 SmoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity, float smoothTime,
                     float deltaTime, float maxSpeed = std::numeric_limits<float>::infinity());

} // namespace engine
