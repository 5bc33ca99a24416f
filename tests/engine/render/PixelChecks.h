#pragma once

#include <cstdlib>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Rect.h"
#include "engine/render/Texture2D.h"

namespace rendertest {

/// Each channel within the tolerance of the expected colour (alpha ignored).
inline bool Near(engine::Color32 c, const engine::Color& expected, int tolerance = 3) {
    const engine::Color32 e = engine::Color32::FromColor(expected);
    return std::abs(c.r - e.r) <= tolerance && std::abs(c.g - e.g) <= tolerance &&
           std::abs(c.b - e.b) <= tolerance;
}

/// Pixels in a rect brighter than a threshold: ink of white text.
inline int BrightPixels(const engine::Texture2D& image, const engine::Rect& rect) {
    int count = 0;
    for (int y = static_cast<int>(rect.y); y < static_cast<int>(rect.Max().y); ++y) {
        for (int x = static_cast<int>(rect.x); x < static_cast<int>(rect.Max().x); ++x) {
            const engine::Color32 c = image.GetPixel(x, y);
            count += (c.r > 200 && c.g > 200 && c.b > 200) ? 1 : 0;
        }
    }
    return count;
}

} // namespace rendertest
