#pragma once

#include "engine/tween/ShapeTween.h"

#include <functional>
#include <vector>

#include <glm/gtc/quaternion.hpp>

namespace engine {

/// How a path joins its points.
enum class PathType { Linear, CatmullRom };

/// How a target turned along its path is turned.
enum class PathOrientation {
    /// Forward along the path, up and down included.
    Full3D,
    /// Forward along the path seen from above: the target stays upright and only turns about up.
    Upright,
};

/// Moves from the start value through the given points at an even speed, optionally turning its target
/// to face along the path.
class PathTween final : public ShapeTween {
public:
    using RotationSetter = std::function<void(const glm::quat&)>;

    PathTween(Getter getter, Setter setter, std::vector<glm::vec3> points, float duration, PathType type);

    /// Each step also writes the rotation whose forward (+Z) points where the target goes next: towards
    /// the point lookAhead of the path further on (a share of it, at least a ten-thousandth), from just
    /// behind near the end, backwards while a yoyo loop runs back. Where the path does not move (or goes
    /// straight up in upright mode) the rotation is not written.
    void OrientToPath(RotationSetter setter, PathOrientation orientation, float lookAhead,
                      const glm::vec3& up);
    void ReleaseClosures() override;

protected:
    void Prepare() override;
    glm::vec3 Evaluate(float progress) const override;
    void Apply(int loop, float progress, bool reversed) override;

private:
    /// A point of the even-speed table: the distance along the path at a segment parameter.
    struct Sample {
        float distance;
        std::size_t segment;
        float t;
    };

    glm::vec3 PointOn(std::size_t segment, float t) const;

    std::vector<glm::vec3> m_waypoints;
    PathType m_type;
    RotationSetter m_rotationSetter;
    PathOrientation m_orientation = PathOrientation::Full3D;
    float m_lookAhead = 0.01f;
    glm::vec3 m_up{0.0f, 1.0f, 0.0f};
    std::vector<glm::vec3> m_points;
    std::vector<Sample> m_samples;
};

} // namespace engine
