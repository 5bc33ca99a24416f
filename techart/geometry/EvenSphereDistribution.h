#pragma once

#include <glm/vec3.hpp>

namespace techart {

/// Points spread evenly over a sphere on a spiral from the +z pole to the -z pole.
class EvenSphereDistribution {
public:
    /// The spiral's turn per point as a fraction of a full turn (kept as the single-precision value
    /// the spreads were tuned with, not the golden-ratio conjugate 0.618034).
    static constexpr float Ratio = 0.618003f;

    /// Point index of count on a sphere of the radius about the origin; the origin for fewer than
    /// two points.
    static glm::vec3 Calculate(int count, int index, float radius);
};

} // namespace techart
