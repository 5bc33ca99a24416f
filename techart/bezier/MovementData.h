#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace techart {

/// A place on a path: the segment's first anchor index (0, 3, 6, ...) and the parameter in it.
struct InterpolationData {
    int Index = 0;
    float Value = 0.0f;
};

/// A world pose sampled on a path.
struct PointData {
    glm::vec3 Position{0.0f};
    glm::quat Rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 Scale{1.0f};
};

/// Where a mover stands on a path: the place, its pose and the progress along the whole path (0..1).
struct MovementData {
    InterpolationData Interpolation;
    PointData Point;
    float TotalProgress = 0.0f;
};

} // namespace techart
