#pragma once

namespace engine {

/// Where content sits in a box: row (upper, middle, lower) by column (left, center, right).
enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

/// 0, 0.5 or 1 along x (left to right) or y (top to bottom) for an anchor.
inline float AnchorFraction(TextAnchor anchor, int axis) {
    const int value = static_cast<int>(anchor);
    return (axis == 0 ? value % 3 : value / 3) * 0.5f;
}

} // namespace engine
