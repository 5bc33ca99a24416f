#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "techart/bezier/ControlType.h"

namespace techart {

/// Moves a control point through the setter of its type.
class ControlPositionSetter {
public:
    /// Refused with an error when the index is outside the list.
    static void Set(std::vector<glm::vec3>& controls, int index, ControlType type, const glm::vec3& pos);
};

} // namespace techart
