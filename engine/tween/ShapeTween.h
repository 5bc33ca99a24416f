#pragma once

#include "engine/tween/TweenCore.h"

#include <glm/vec3.hpp>

namespace engine {

/// A tween of a 3D vector (a position, a scale, euler angles) whose value follows a
/// shape laid out from the value found at the start: jumps, punches, shakes, paths.
class ShapeTween : public TweenCore {
public:
    using Getter = std::function<glm::vec3()>;
    using Setter = std::function<void(const glm::vec3&)>;

    ShapeTween(Getter getter, Setter setter, float duration);

    float Duration() const override { return m_duration; }
    void ReleaseClosures() override;

protected:
    /// Lays out the shape once the start value is known.
    virtual void Prepare() {}
    /// The value found when the tween started.
    const glm::vec3& Start() const { return m_start; }
    /// The value at eased progress in [0, 1].
    virtual glm::vec3 Evaluate(float progress) const = 0;

    void Startup() override;
    void Apply(int loop, float progress, bool reversed) override;

private:
    Getter m_getter;
    Setter m_setter;
    float m_duration;
    glm::vec3 m_start{0.0f};
};

} // namespace engine
