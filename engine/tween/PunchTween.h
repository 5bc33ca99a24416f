#pragma once

#include "engine/tween/ShapeTween.h"

namespace engine {

/// Swings away from the start value along a direction and back, dying out by the end.
class PunchTween final : public ShapeTween {
public:
    /// vibrato: swings over the duration; elasticity in [0, 1]: how far the back swings go.
    PunchTween(Getter getter, Setter setter, const glm::vec3& punch, float duration, int vibrato,
               float elasticity);

protected:
    glm::vec3 Evaluate(float progress) const override;

private:
    glm::vec3 m_punch;
    int m_vibrato;
    float m_elasticity;
};

} // namespace engine
