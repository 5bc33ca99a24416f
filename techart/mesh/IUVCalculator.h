#pragma once

#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace techart {

/// Chooses the texture coordinate of one vertex of a ring a path mesh adds.
class IUVCalculator {
public:
    virtual ~IUVCalculator() = default;
    /// position, size and rotation: the ring's frame; sectorUVs: the sector's coordinate of the vertex;
    /// vertices: the ring's vertices already placed in the mesh's space; t: the caller's path parameter.
    virtual glm::vec4 Calculate(const glm::vec3& position, const glm::vec2& size, const glm::quat& rotation,
                                const glm::vec2& sectorUVs, const std::vector<glm::vec3>& vertices, int index,
                                float t) const = 0;
};

} // namespace techart
