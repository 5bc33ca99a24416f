#pragma once

#include "engine/tween/ShapeTween.h"

#include <vector>

namespace engine {

/// Shakes around the start value through random offsets and comes back to it at the end.
class ShakeTween final : public ShapeTween {
public:
    /// Settings of a shake.
    struct Settings {
        /// Largest offset on each axis.
        glm::vec3 strength{1.0f};
        /// Shakes per second.
        int vibrato = 10;
        /// Degrees (0 to 180) by which each shake may turn away from straight back.
        float randomness = 90.0f;
        /// The offsets shrink to nothing by the end.
        bool fadeOut = true;
    };

    /// random returns uniform values in [0, 1]; the shake draws them when it starts.
    ShakeTween(Getter getter, Setter setter, float duration, const Settings& settings,
               std::function<float()> random);
    void ReleaseClosures() override;

protected:
    void Prepare() override;
    glm::vec3 Evaluate(float progress) const override;

private:
    glm::vec3 RandomDirection();

    Settings m_settings;
    std::function<float()> m_random;
    std::vector<glm::vec3> m_offsets;
};

} // namespace engine
