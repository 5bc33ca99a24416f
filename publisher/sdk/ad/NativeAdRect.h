#pragma once

namespace zx {

/// A UI rectangle measured for a native ad, in canvas units: its size, the distances of its left
/// and top edges from the canvas's, and the canvas's size.
struct NativeAdRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    float winWidth = 0.0f;
    float winHeight = 0.0f;
};

/// A rectangle in whole screen pixels, as the platform side lays native ads out.
struct PixelRect {
    int width = 0;
    int height = 0;
    int x = 0;
    int y = 0;
};

} // namespace zx
