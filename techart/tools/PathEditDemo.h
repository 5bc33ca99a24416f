#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/FieldRegistration.h"
#include "techart/bezier/BezierData.h"
#include "techart/tools/ExtendedBehaviour.h"

namespace techart {

/// Path editing on screen: menu commands that add an anchor in the first segment, drag the second
/// anchor sideways, smooth every anchor, remove the second anchor and go back to the default path.
class PathEditDemo : public ExtendedBehaviour {
public:
    PathEditDemo();

private:
    engine::Handle<BezierData> path;

    static const engine::FieldRegistration<PathEditDemo> s_fields;
};

} // namespace techart
