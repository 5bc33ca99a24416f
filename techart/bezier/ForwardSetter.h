#pragma once

#include "techart/bezier/IPositionSetter.h"

namespace techart {

/// Moves the tangent point after an anchor; the anchor's backward tangent keeps its length and turns
/// to point exactly opposite.
class ForwardSetter : public IPositionSetter {
public:
    void Set(std::vector<glm::vec3>& controls, int index, const glm::vec3& pos) const override;
};

} // namespace techart
