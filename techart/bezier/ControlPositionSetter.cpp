/*
 * Picks the setter that matches a control point's type and lets it move the point, after checking
 * the index, which the setters use unchecked.
 */
#include "techart/bezier/ControlPositionSetter.h"

#include <string>

#include "engine/log/Log.h"
#include "techart/bezier/BackwardsSetter.h"
#include "techart/bezier/ForwardSetter.h"
#include "techart/bezier/PivotSetter.h"

namespace techart {
namespace {

// The setters hold no data, so one shared instance of each serves all paths.
const IPositionSetter& SetterOf(ControlType type) {
    static const ForwardSetter forward;
    static const BackwardsSetter backwards;
    static const PivotSetter pivot;
    switch (type) {
    case ControlType::ForwardTan:
        return forward;
    case ControlType::BackwardsTan:
        return backwards;
    case ControlType::Position:
        break;
    }
    // Anchors end here, and so would a value outside the enumerators.
    return pivot;
}

} // namespace

void ControlPositionSetter::Set(std::vector<glm::vec3>& controls, int index, ControlType type,
                                const glm::vec3& pos) {
    // The sign is tested first because the cast would turn -1 into a huge index.
    if (index < 0 || static_cast<std::size_t>(index) >= controls.size()) {
        engine::Log::Error("ControlPositionSetter: Set: index " + std::to_string(index) +
                           " is outside the path's " + std::to_string(controls.size()) + " points");
        return;
    }
    SetterOf(type).Set(controls, index, pos);
}

} // namespace techart
