/*
 * Clears a transform's children and works out the scale that fits one box into another.
 */
#include "framework/utils/TransformTools.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <cmath>
#include <limits>

namespace framework {

void TransformTools::RemoveAllChildren(engine::Transform& transform) {
    // Counting down keeps the lower indexes valid even if a child leaves the list, and the
    // unsigned index stops at zero.
    for (std::size_t i = transform.ChildCount(); i-- > 0;) {
        engine::GameObject& child = transform.GetChild(i)->GetGameObject();
        child.SetActive(false);
        engine::Object::Destroy(&child);
    }
}

float TransformTools::Calculate3DObjectScale(const engine::Bounds& gObjectBounds,
                                             const engine::Bounds& borderBounds) {
    const glm::vec3 objectSize = gObjectBounds.Size();
    const glm::vec3 borderSize = borderBounds.Size();
    // Infinity means no axis has set a limit yet. An object of 2 x 4 x 0 in a border of 4 x 4 x 1
    // gives ratios 2 and 1, skips z, and returns 1.
    float scale = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        if (objectSize[axis] != 0.0f) {
            scale = std::fmin(scale, std::fabs(borderSize[axis] / objectSize[axis]));
        }
    }
    return std::isinf(scale) ? 1.0f : scale;
}

} // namespace framework
