#pragma once

#include "engine/ui/ILayoutElement.h"

namespace engine {

class RectTransform;

/// Reads the combined layout sizes of a UI object from its layout sources.
class LayoutUtility {
public:
    /// Min, preferred (at least min) and flexible size along an axis; 0 where nothing has an opinion.
    static LayoutSizes GetSizes(const RectTransform& rect, int axis);
    static float GetMinSize(const RectTransform& rect, int axis) { return GetSizes(rect, axis).min; }
    static float GetPreferredSize(const RectTransform& rect, int axis) {
        return GetSizes(rect, axis).preferred;
    }
    static float GetFlexibleSize(const RectTransform& rect, int axis) {
        return GetSizes(rect, axis).flexible;
    }
};

} // namespace engine
