#pragma once

#include <glm/vec2.hpp>

namespace engine {
class RectTransform;
}

namespace ui {

/// Pivot and anchor changes that keep a rect where it is.
class RectTransformExt {
public:
    static void SetPivot(engine::RectTransform* rectTransform, glm::vec2 pivot);
    static void SetAnchor(engine::RectTransform* rectTransform, glm::vec2 anchorMin, glm::vec2 anchorMax);
};

} // namespace ui
