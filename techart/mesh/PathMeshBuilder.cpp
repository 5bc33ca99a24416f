/*
 * Grows one mesh by appending to its end. StartPath lays down a back cap and the first ring,
 * AddSector adds a ring plus the band tying it to the one before, and ClosePath caps the frame
 * that Remember stored last. A band finds the previous ring by position alone, as the last
 * vertices in the mesh, so the calls must run in that order with nothing appended between rings.
 */
#include "techart/mesh/PathMeshBuilder.h"

#include <algorithm>

#include "engine/math/Axes.h"
#include "engine/math/Vector.h"
#include "techart/mesh/DefaultUVCalculator.h"

namespace techart {

void PathMeshBuilder::Init(SimpleMesh newSector) {
    sector = std::move(newSector);
    // Rings of the old sector may have another vertex count, so the mesh built from them cannot be
    // continued.
    ClearMesh();
}

void PathMeshBuilder::ClearMesh() {
    mesh = SimpleMesh();
}

std::vector<glm::vec3> PathMeshBuilder::Place(const glm::vec3& position, const glm::vec2& size,
                                              const glm::quat& rotation) const {
    std::vector<glm::vec3> placed;
    placed.reserve(sector.Vertices().size());
    for (const glm::vec3& v : sector.Vertices()) {
        // Scaling comes before the rotation, so size stretches along the sector's own x and y, not
        // the world's.
        placed.push_back(position + rotation * glm::vec3(size.x * v.x, size.y * v.y, 0.0f));
    }
    return placed;
}

void PathMeshBuilder::Remember(const glm::vec3& position, const glm::vec2& size, const glm::quat& rotation) {
    lastPosition = position;
    lastSize = size;
    lastRotation = rotation;
}

void PathMeshBuilder::StartPath(const glm::vec3& position, const glm::vec2& size, const glm::quat& rotation) {
    if (!uvCalculator) {
        SetUVCalculator<DefaultUVCalculator>();
    }
    AddFace(position, size, rotation, false);
    const std::vector<glm::vec3> ring = Place(position, size, rotation);
    std::vector<glm::vec3> normals;
    for (const glm::vec3& n : sector.Normals()) {
        normals.push_back(rotation * n);
    }
    std::vector<glm::vec4> uvs = sector.GetUV(0);
    uvs.resize(ring.size(), glm::vec4(0.0f));
    for (glm::vec4& uv : uvs) {
        uv.y = 0.0f;
    }
    // The ring repeats the cap's points because it needs sideways normals, and it goes in after
    // the cap so that the first band joins to it.
    mesh.AddVertices(ring);
    mesh.AddNormals(normals);
    mesh.AddUV(uvs, 0);
    // A path closed right after it starts caps the start frame.
    Remember(position, size, rotation);
}

void PathMeshBuilder::AddFace(const glm::vec3& position, const glm::vec2& size, const glm::quat& rotation,
                              bool forward) {
    const glm::vec3 normal = rotation * (forward ? engine::kForward : engine::kBack);
    std::vector<int> tris = sector.Tris();
    if (forward) {
        // Reversing the whole index list flips the winding of each triangle: 0,1,2 becomes 2,1,0,
        // so the front cap faces the other way.
        std::reverse(tris.begin(), tris.end());
    }
    const std::vector<glm::vec3> cap = Place(position, size, rotation);
    std::vector<glm::vec4> uvs = sector.GetUV(0);
    uvs.resize(cap.size(), glm::vec4(0.0f));
    // Indices go in before the vertices, since AddTris offsets them by the current vertex count.
    mesh.AddTris(tris);
    mesh.AddVertices(cap);
    mesh.AddNormals(std::vector<glm::vec3>(cap.size(), normal));
    mesh.AddUV(uvs, 0);
}

void PathMeshBuilder::AddSector(const glm::vec3& position, const glm::vec2& size, const glm::quat& rotation,
                                float t) {
    const int n = sector.VCount();
    const std::vector<glm::vec3> ring = Place(position, size, rotation);
    std::vector<glm::vec3> normals;
    normals.reserve(ring.size());
    for (const glm::vec3& normal : sector.Normals()) {
        normals.push_back(engine::NormalizeSafe(rotation * normal));
    }
    std::vector<int> band;
    band.reserve(static_cast<std::size_t>(n) * 6);
    for (int j = 0; j < n; ++j) {
        const int c = (j + 1) % n;
        // Indices count from the first vertex of the new ring, so negative ones reach into the
        // previous ring. With n = 4 and 8 vertices present, j = 0 gives -4,0,-3,-3,0,1, stored as
        // 4,8,5,5,8,9. At j = 3, c wraps to 0 and closes the tube.
        band.insert(band.end(), {j - n, j, c - n, c - n, j, c});
    }
    const std::vector<glm::vec4> sectorUvs = sector.GetUV(0);
    std::vector<glm::vec4> uvs;
    uvs.reserve(ring.size());
    for (int index = 0; index < n; ++index) {
        const auto at = static_cast<std::size_t>(index);
        const glm::vec2 across = at < sectorUvs.size() ? glm::vec2(sectorUvs[at]) : glm::vec2(0.0f);
        uvs.push_back(uvCalculator->Calculate(position, size, rotation, across, ring, index, t));
    }
    mesh.AddTris(band);
    mesh.AddVertices(ring);
    mesh.AddNormals(normals);
    mesh.AddUV(uvs, 0);
    Remember(position, size, rotation);
}

void PathMeshBuilder::ClosePath(bool forward) {
    AddFace(lastPosition, lastSize, lastRotation, forward);
}

} // namespace techart
