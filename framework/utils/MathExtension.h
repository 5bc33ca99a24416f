#pragma once

#include <algorithm>

namespace framework {

/// Interpolation of doubles with a float factor.
class MathExtension {
public:
    /// a + (b - a) * t, t clamped to 0..1.
    static double Lerp(double a, double b, float t) {
        return a + (b - a) * static_cast<double>(std::clamp(t, 0.0f, 1.0f));
    }
};

} // namespace framework
