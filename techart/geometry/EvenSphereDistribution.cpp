/*
 * Steps evenly in height from pole to pole while turning by Ratio of a circle per point.
 */
#include "techart/geometry/EvenSphereDistribution.h"

#include <cmath>

namespace techart {

glm::vec3 EvenSphereDistribution::Calculate(int count, int index, float radius) {
    if (count < 2) {
        return glm::vec3(0.0f);
    }
    // With count 5, index 1 has cosine 0.5, so z is half the radius.
    const float theta = std::acos(1.0f - 2.0f * static_cast<float>(index) / static_cast<float>(count - 1));
    const float phi = static_cast<float>(index) * 6.2831855f * Ratio;
    const float ring = std::sin(theta);
    return {std::cos(phi) * ring * radius, std::sin(phi) * ring * radius, std::cos(theta) * radius};
}

} // namespace techart
