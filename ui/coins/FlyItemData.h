#pragma once

#include <glm/vec3.hpp>

namespace ui {

class TransformPool;

/// One flight of items from a world point to a world point.
struct FlyItemData {
    double ItemsCount = 0.0;
    glm::vec3 TargetPosition{0.0f};
    glm::vec3 StartPosition{0.0f};
    TransformPool* Pool = nullptr;
};

} // namespace ui
