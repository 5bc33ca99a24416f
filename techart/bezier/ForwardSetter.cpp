#include "techart/bezier/ForwardSetter.h"

#include "techart/bezier/TangentMirror.h"

namespace techart {

void ForwardSetter::Set(std::vector<glm::vec3>& controls, int index, const glm::vec3& pos) const {
    const auto at = static_cast<std::size_t>(index);
    // The first anchor has no backward tangent to turn.
    if (index >= 2) {
        controls[at - 2] = TangentMirror::Opposite(controls[at - 2], controls[at - 1], pos);
    }
    controls[at] = pos;
}

} // namespace techart
