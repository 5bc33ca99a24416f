#pragma once

#include "engine/render/Sprite.h"

namespace engine {

/// The sprites made in code for content without art files. All are white, so an image's colour tints them.
struct BuiltinSprites {
    /// An opaque white square.
    static Sprite White();
    /// A disc filling the square, its edge smoothed over one texel.
    static Sprite Circle(int size = 128);
    /// A square with rounded corners of the given radius in texels, edges smoothed; its border is the
    /// radius, so a sliced image keeps the corners round.
    static Sprite Rounded(int size = 128, int radius = 32);
};

} // namespace engine
