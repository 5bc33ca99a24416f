/*
 * Edits a closed outline and expands it into a ring of vertices with normals. Insert and RemoveAt
 * keep the corner flags in step with the vertices, and CalculateVertices reads both to decide
 * which corners are doubled. The resulting mesh holds vertices and normals only, without triangles
 * or texture channels.
 */
#include "techart/mesh/ProfileData.h"

#include <glm/geometric.hpp>

#include "engine/log/Log.h"
#include "engine/math/Axes.h"
#include "engine/math/Vector.h"
#include "engine/scene/FieldRegistration.h"

namespace techart {
namespace {

const auto s_fields = engine::FieldRegistration<ProfileData>("ProfileData")
                          .Field("Vertices", &ProfileData::Vertices)
                          .Field("Smooth", &ProfileData::Smooth)
                          .Field("Size", &ProfileData::Size);

} // namespace

void ProfileData::Insert(int index, const glm::vec3& value) {
    if (index < 0 || index > Length()) {
        engine::Log::Error("ProfileData: Insert: " + std::to_string(index) + " is outside the outline");
        return;
    }
    // The flag list can be shorter than the outline; padding it with hard corners first makes the
    // same index valid in both lists.
    Smooth.resize(Vertices.size(), false);
    Vertices.insert(Vertices.begin() + index, value);
    Smooth.insert(Smooth.begin() + index, false);
}

void ProfileData::RemoveAt(int index) {
    if (index < 0 || index >= Length()) {
        engine::Log::Error("ProfileData: RemoveAt: " + std::to_string(index) + " is outside the outline");
        return;
    }
    Smooth.resize(Vertices.size(), false);
    Vertices.erase(Vertices.begin() + index);
    Smooth.erase(Smooth.begin() + index);
}

SimpleMesh ProfileData::CalculateVertices() const {
    std::vector<glm::vec3> expanded;
    for (std::size_t i = 0; i < Vertices.size(); ++i) {
        const glm::vec3 point(Vertices[i].x * Size.x, Vertices[i].y * Size.y, 0.0f);
        expanded.push_back(point);
        if (!IsSmooth(i)) {
            expanded.push_back(point);
        }
    }
    const std::size_t n = expanded.size();
    std::vector<glm::vec3> normals;
    normals.reserve(n);
    for (std::size_t j = 0; j < n; ++j) {
        // Adding n before subtracting 1 keeps the unsigned index from wrapping below zero at j =
        // 0.
        const glm::vec3& previous = expanded[(j + n - 1) % n];
        const glm::vec3& next = expanded[(j + 1) % n];
        glm::vec3 along = expanded[j] - previous;
        // For a smooth corner the two edges add up to the chord. For a hard corner one edge has
        // zero length, as its copies coincide, so just the other counts. In the default square, j
        // = 0 gets (-0.5, 0, 0) from the bottom edge and so a normal pointing down, while j = 1
        // gets the left edge's.
        if (glm::length(next - expanded[j]) != 0.0f) {
            along += next - expanded[j];
        }
        normals.push_back(engine::NormalizeSafe(glm::cross(engine::kForward, along)));
    }
    SimpleMesh sector;
    sector.AddVertices(expanded);
    sector.AddNormals(normals);
    return sector;
}

} // namespace techart
