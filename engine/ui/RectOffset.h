#pragma once

namespace engine {

/// Padding inside a box, in canvas units.
struct RectOffset {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;

    float Horizontal() const { return left + right; }
    float Vertical() const { return top + bottom; }
    /// Sum along an axis (0 = x, 1 = y).
    float Along(int axis) const { return axis == 0 ? Horizontal() : Vertical(); }
    /// The leading inset: left for x, top for y.
    float Start(int axis) const { return axis == 0 ? left : top; }

    bool operator==(const RectOffset&) const = default;
};

} // namespace engine
