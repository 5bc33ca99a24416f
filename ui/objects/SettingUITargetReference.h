#pragma once

#include <glm/vec3.hpp>

namespace ui {

/// Where a final target's model sits in a UI preview; the final-targets configuration holds one.
struct SettingUITargetReference {
    glm::vec3 Posiiton{0.0f};
    /// World euler angles, in degrees.
    glm::vec3 Rotation{0.0f};
    float ScaleFactor = 1.0f;
};

} // namespace ui
