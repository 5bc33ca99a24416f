/*
 * Builds a sector from a profile: the outline's vertices are triangulated into a cap and then
 * given a u coordinate by their x position.
 */
#include "techart/mesh/InitialSectorGenerator.h"

#include <algorithm>

#include "techart/geometry/Triangulator.h"

namespace techart {

SimpleMesh InitialSectorGenerator::GenerateSmooth(const ProfileData& data) {
    SimpleMesh sector = data.CalculateVertices();
    sector.AddTris(Triangulator::ExecuteRecursively(sector.Vertices()), true);
    sector.AddUV(GenerateUV(sector.Vertices()), 0);
    return sector;
}

std::vector<glm::vec4> InitialSectorGenerator::GenerateUV(const std::vector<glm::vec3>& vertices) {
    std::vector<glm::vec4> uvs;
    if (vertices.empty()) {
        return uvs;
    }
    const auto [low, high] = std::minmax_element(
        vertices.begin(), vertices.end(), [](const glm::vec3& a, const glm::vec3& b) { return a.x < b.x; });
    const float width = high->x - low->x;
    uvs.reserve(vertices.size());
    for (const glm::vec3& v : vertices) {
        // With x from -2 to 2, a vertex at x = 1 gets u = 3 / 4 = 0.75. The width test avoids
        // dividing by zero when all x are equal.
        uvs.emplace_back(width > 0.0f ? (v.x - low->x) / width : 0.0f, 0.0f, 0.0f, 0.0f);
    }
    return uvs;
}

} // namespace techart
