#pragma once

#include "engine/tween/ShapeTween.h"

#include <vector>

namespace engine {

/// How a path joins its points.
enum class PathType { Linear, CatmullRom };

/// Moves from the start value through the given points at an even speed.
class PathTween final : public ShapeTween {
public:
    PathTween(Getter getter, Setter setter, std::vector<glm::vec3> points, float duration, PathType type);

protected:
    void Prepare() override;
    glm::vec3 Evaluate(float progress) const override;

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
    std::vector<glm::vec3> m_points;
    std::vector<Sample> m_samples;
};

} // namespace engine
