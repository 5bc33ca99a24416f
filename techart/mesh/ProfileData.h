#pragma once

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "techart/mesh/SimpleMesh.h"

namespace techart {

/// A closed cross-section outline in the xy plane with a hard or smooth corner per vertex, scaled by
/// Size. The default is a square of side 0.5, clockwise with y up, all corners hard.
struct ProfileData {
    std::vector<glm::vec3> Vertices{
        {-0.25f, -0.25f, 0.0f}, {-0.25f, 0.25f, 0.0f}, {0.25f, 0.25f, 0.0f}, {0.25f, -0.25f, 0.0f}};
    std::vector<bool> Smooth{false, false, false, false};
    glm::vec2 Size{1.0f, 1.0f};

    int Length() const { return static_cast<int>(Vertices.size()); }
    /// Inserts a hard corner at index.
    void Insert(int index, const glm::vec3& value);
    void RemoveAt(int index);
    /// The outline's vertices (a hard corner twice) with outward normals for a clockwise outline: a
    /// smooth corner's normal is across the chord of its neighbours, the two copies of a hard corner
    /// take the incoming and the outgoing edge's.
    SimpleMesh CalculateVertices() const;

private:
    bool IsSmooth(std::size_t index) const { return index < Smooth.size() && Smooth[index]; }
};

} // namespace techart
