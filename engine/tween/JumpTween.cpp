#include "engine/tween/JumpTween.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

namespace engine {

JumpTween::JumpTween(Getter getter, Setter setter, const glm::vec3& end, float jumpPower, int jumps,
                     float duration)
    : ShapeTween(std::move(getter), std::move(setter), duration), m_end(end), m_jumpPower(jumpPower),
      m_jumps(std::max(1, jumps)) {}

glm::vec3 JumpTween::Evaluate(float progress) const {
    glm::vec3 value = glm::mix(Start(), m_end, progress);
    const float hops = progress * static_cast<float>(m_jumps);
    const float withinHop = hops - std::floor(hops);
    // A parabola per hop: 0 at both ends, the full power at its middle.
    value.y += m_jumpPower * 4.0f * withinHop * (1.0f - withinHop);
    return value;
}

} // namespace engine
