#pragma once

#include <glm/vec4.hpp>

namespace techart {

/// Small vector helpers for shader-like maths.
struct MathExtensions {
    /// Each component's remainder after dividing by 1, with the component's sign (-1.25 gives -0.25).
    static glm::vec4 Frac(const glm::vec4& a);
    /// (a.y, a.z, a.w, a.w).
    static glm::vec4 yzww(const glm::vec4& a) { return {a.y, a.z, a.w, a.w}; }
};

} // namespace techart
