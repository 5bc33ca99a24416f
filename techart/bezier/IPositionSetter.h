#pragma once

#include <vector>

#include <glm/vec3.hpp>

namespace techart {

/// Moves one control point of a path to a new local position, keeping its partners in line.
class IPositionSetter {
public:
    virtual ~IPositionSetter() = default;
    virtual void Set(std::vector<glm::vec3>& controls, int index, const glm::vec3& pos) const = 0;
};

} // namespace techart
