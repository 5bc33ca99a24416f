#pragma once

namespace engine {

/// How an image covers its rect.
enum class ImageType { Simple, Filled };

/// How a filled image grows with its fill amount.
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

} // namespace engine
