#pragma once

#include "engine/tween/ShapeTween.h"

namespace engine {

/// Moves to an end point in a number of hops of a given height above the straight line.
class JumpTween final : public ShapeTween {
public:
    JumpTween(Getter getter, Setter setter, const glm::vec3& end, float jumpPower, int jumps, float duration);

protected:
    glm::vec3 Evaluate(float progress) const override;

private:
    glm::vec3 m_end;
    float m_jumpPower;
    int m_jumps;
};

} // namespace engine
