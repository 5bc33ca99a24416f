/*
 * Takes remainders with fmod, which rounds the quotient towards zero: 2.75 gives 0.75.
 */
#include "techart/geometry/MathExtensions.h"

#include <cmath>

namespace techart {

glm::vec4 MathExtensions::Frac(const glm::vec4& a) {
    return {std::fmod(a.x, 1.0f), std::fmod(a.y, 1.0f), std::fmod(a.z, 1.0f), std::fmod(a.w, 1.0f)};
}

} // namespace techart
