#pragma once

#include "techart/bezier/IPositionSetter.h"

namespace techart {

/// Drags an anchor and carries both its tangent points by the same offset.
class PivotSetter : public IPositionSetter {
public:
    void Set(std::vector<glm::vec3>& controls, int index, const glm::vec3& pos) const override;
};

} // namespace techart
