#pragma once

namespace engine {

/// How an image covers its rect: stretched, filled part way, or nine-sliced (the sprite's border keeps
/// its size while the middle stretches, so rounded corners stay round at any size).
enum class ImageType { Simple, Filled, Sliced };

/// How a filled image grows with its fill amount.
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

} // namespace engine
