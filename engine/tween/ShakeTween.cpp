/*
 * Lays out a table of random offsets when the shake starts, then plays it back by linear
 * interpolation around the start value. Prepare draws the random numbers and fills m_offsets,
 * while Evaluate just reads the table, so the same progress gives the same value again. The table
 * begins and ends with zero, which brings the shake back to where it began.
 */
#include "engine/tween/ShakeTween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

ShakeTween::ShakeTween(Getter getter, Setter setter, float duration, const Settings& settings,
                       std::function<float()> random)
    : ShapeTween(std::move(getter), std::move(setter), duration), m_settings(settings),
      m_random(std::move(random)) {
    m_settings.randomness = std::clamp(m_settings.randomness, 0.0f, 180.0f);
}

void ShakeTween::ReleaseClosures() {
    ShapeTween::ReleaseClosures();
    m_random = nullptr;
}

void ShakeTween::Prepare() {
    // A vibrato of 10 over 0.5 seconds gives 5 shakes: zero, four random offsets, zero. The
    // minimum of 2 leaves one swing in very short shakes.
    const int shakes = std::max(2, static_cast<int>(std::lround(m_settings.vibrato * Duration())));
    m_offsets.assign(1, glm::vec3(0.0f));
    glm::vec3 direction = RandomDirection();
    const float maxTurn = glm::radians(m_settings.randomness);
    for (int i = 1; i < shakes; ++i) {
        // With 5 shakes the fading amplitudes are 0.8, 0.6, 0.4 and 0.2.
        const float amplitude =
            m_settings.fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(shakes) : 1.0f;
        m_offsets.push_back(direction * m_settings.strength * amplitude);
        // Next shake: straight back, turned by up to the randomness about a random axis.
        glm::vec3 axis = glm::cross(direction, RandomDirection());
        // Near-parallel directions give an almost zero cross product, which cannot be normalized,
        // so a fixed axis not parallel to the direction takes over.
        if (glm::dot(axis, axis) < 1e-6f) {
            axis =
                glm::cross(direction, std::abs(direction.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0));
        }
        const float turn = (m_random() * 2.0f - 1.0f) * maxTurn;
        direction = glm::angleAxis(turn, glm::normalize(axis)) * -direction;
    }
    m_offsets.push_back(glm::vec3(0.0f));
}

glm::vec3 ShakeTween::Evaluate(float progress) const {
    const float segments = static_cast<float>(m_offsets.size() - 1);
    const float position = std::clamp(progress, 0.0f, 1.0f) * segments;
    // At progress 1 the position equals the segment count; the cap keeps index + 1 inside the
    // table.
    const std::size_t index = std::min(static_cast<std::size_t>(position), m_offsets.size() - 2);
    const float within = position - static_cast<float>(index);
    return Start() + m_offsets[index] + (m_offsets[index + 1] - m_offsets[index]) * within;
}

glm::vec3 ShakeTween::RandomDirection() {
    // A uniform z with a uniform angle spreads directions evenly over the unit sphere.
    const float z = m_random() * 2.0f - 1.0f;
    const float angle = m_random() * 2.0f * std::numbers::pi_v<float>;
    const float radius = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return glm::vec3(radius * std::cos(angle), radius * std::sin(angle), z);
}

} // namespace engine
