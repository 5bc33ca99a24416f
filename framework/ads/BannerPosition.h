#pragma once

namespace framework {

/// Where a banner sits on the screen.
enum class BannerPosition { Top = 1, Bottom = 2 };

} // namespace framework
