#pragma once

namespace techart {

/// The edge lengths a generated texture may have.
enum class TextureSize : int { Small = 256, Medium = 512, High = 1024, VeryHigh = 2048 };

/// How a generated texture is filled.
enum class ColorMode : int { Solid = 0, Gradient = 1 };

/// Which way a generated gradient runs.
enum class GradientDirection : int { LeftToRight = 0, RightToLeft = 1, CenterToEdge = 2, EdgeToCenter = 3 };

} // namespace techart
