/*
 * Adds a sine swing along the punch vector to the start value, shrinking linearly to nothing. With
 * one swing, progress 0.25 gives 0.75 of the punch, and 0.75 gives a quarter of it backwards,
 * times the elasticity.
 */
#include "engine/tween/PunchTween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

PunchTween::PunchTween(Getter getter, Setter setter, const glm::vec3& punch, float duration, int vibrato,
                       float elasticity)
    : ShapeTween(std::move(getter), std::move(setter), duration), m_punch(punch),
      m_vibrato(std::max(1, vibrato)), m_elasticity(std::clamp(elasticity, 0.0f, 1.0f)) {}

glm::vec3 PunchTween::Evaluate(float progress) const {
    if (progress >= 1.0f) {
        return Start();
    }
    float swing = std::sin(progress * static_cast<float>(m_vibrato) * 2.0f * std::numbers::pi_v<float>);
    if (swing < 0.0f) {
        swing *= m_elasticity;
    }
    return Start() + m_punch * (swing * (1.0f - progress));
}

} // namespace engine
