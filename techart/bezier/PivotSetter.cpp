/*
 * Moves an anchor together with the neighbours it has; the path's two ends lack one.
 */
#include "techart/bezier/PivotSetter.h"

namespace techart {

void PivotSetter::Set(std::vector<glm::vec3>& controls, int index, const glm::vec3& pos) const {
    const auto at = static_cast<std::size_t>(index);
    // Taken before the anchor is overwritten; afterwards it would be zero.
    const glm::vec3 delta = pos - controls[at];
    controls[at] = pos;
    if (index > 0) {
        controls[at - 1] += delta;
    }
    if (at + 1 < controls.size()) {
        controls[at + 1] += delta;
    }
}

} // namespace techart
