#include "techart/bezier/BackwardsSetter.h"

#include "techart/bezier/TangentMirror.h"

namespace techart {

void BackwardsSetter::Set(std::vector<glm::vec3>& controls, int index, const glm::vec3& pos) const {
    const auto at = static_cast<std::size_t>(index);
    // The last anchor has no forward tangent to turn.
    if (at + 2 < controls.size()) {
        controls[at + 2] = TangentMirror::Opposite(controls[at + 2], controls[at + 1], pos);
    }
    controls[at] = pos;
}

} // namespace techart
