#pragma once

#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
}

namespace ui {

/// The alpha tween of a canvas group.
class CanvasGroupTween {
public:
    /// From the group's current alpha to the end value; an empty tween without a group.
    static engine::Tween DoAlpha(engine::CanvasGroup* canvasGroup, float endValue, float duration);
};

} // namespace ui
