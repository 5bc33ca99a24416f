#pragma once

#include "techart/mesh/IUVCalculator.h"

namespace techart {

/// u across the section (the sector's), v along the path (the ring's parameter).
class DefaultUVCalculator : public IUVCalculator {
public:
    glm::vec4 Calculate(const glm::vec3&, const glm::vec2&, const glm::quat&, const glm::vec2& sectorUVs,
                        const std::vector<glm::vec3>&, int, float t) const override {
        return {sectorUVs.x, t, 0.0f, 0.0f};
    }
};

} // namespace techart
