#pragma once

#include "engine/math/Bounds.h"

namespace engine {
class Transform;
}

namespace framework {

/// Transform and bounds helpers.
class TransformTools {
public:
    /// Deactivates every child, last to first, and destroys it at the end of the frame.
    static void RemoveAllChildren(engine::Transform& transform);
    /// The scale at which the object's bounds fit the border: the smallest |border / object| over the
    /// axes. An axis where the object has no size does not limit it (1 when no axis does).
    static float Calculate3DObjectScale(const engine::Bounds& gObjectBounds,
                                        const engine::Bounds& borderBounds);
};

} // namespace framework
