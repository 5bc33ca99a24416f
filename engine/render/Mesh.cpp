/*
 * Stores triangle geometry and builds the cube and quad primitives. Setters take their data by
 * value, move it in and raise the revision, which is how a backend learns that its uploaded copy
 * is out of date. Vertices go in before triangles, because indices are checked against the vertex
 * list as it stands at that moment. Bounds and normals do not follow the vertices by themselves:
 * after a change the caller runs the Recalculate methods or sets them.
 */
#include "engine/render/Mesh.h"

#include <glm/geometric.hpp>

#include "engine/log/Log.h"

namespace engine {
namespace {

// The place argument puts the calling method's name into the error. Channels 0 to 3 pass; 4 and -1
// are logged and refused.
bool ValidChannel(int channel, const char* place) {
    if (channel >= 0 && channel < Mesh::kUvChannelCount) {
        return true;
    }
    Log::Error(std::string(place) + ": uv channel " + std::to_string(channel) + " is not in 0..3");
    return false;
}

} // namespace

// Replaces the positions only. Normals, colours, uvs, triangle lists and bounds keep their old
// contents, so a change of vertex count means setting those again too.
void Mesh::SetVertices(std::vector<glm::vec3> vertices) {
    m_vertices = std::move(vertices);
    Touch();
}

void Mesh::SetNormals(std::vector<glm::vec3> normals) {
    m_normals = std::move(normals);
    Touch();
}

void Mesh::SetColors(std::vector<Color> colors) {
    m_colors = std::move(colors);
    Touch();
}

const std::vector<glm::vec4>& Mesh::Uvs(int channel) const {
    // The method returns a reference, so a bad channel needs an empty list that outlives the call.
    // Unlike SetUvs, reading a bad channel logs nothing.
    static const std::vector<glm::vec4> none;
    return channel >= 0 && channel < kUvChannelCount ? m_uvs[static_cast<std::size_t>(channel)] : none;
}

void Mesh::SetUvs(int channel, std::vector<glm::vec4> uvs) {
    if (!ValidChannel(channel, "Mesh::SetUvs")) {
        return;
    }
    m_uvs[static_cast<std::size_t>(channel)] = std::move(uvs);
    Touch();
}

void Mesh::SetUvs(int channel, const std::vector<glm::vec2>& uvs) {
    std::vector<glm::vec4> wide;
    wide.reserve(uvs.size());
    for (const glm::vec2& uv : uvs) {
        // A pair (u, v) is stored as (u, v, 0, 0), since each channel holds four floats a vertex.
        wide.emplace_back(uv, 0.0f, 0.0f);
    }
    // The four-float overload checks the channel and raises the revision, so a bad channel is
    // reported there, once.
    SetUvs(channel, std::move(wide));
}

void Mesh::SetSubMeshCount(int count) {
    // Keeping one submesh means that the default submesh 0 of SetTriangles and Triangles exists in
    // every mesh.
    if (count < 1) {
        Log::Error("Mesh::SetSubMeshCount: a mesh keeps at least one submesh, asked for " +
                   std::to_string(count));
        return;
    }
    // Lists that remain keep their triangles: going from 3 to 1 drops submeshes 1 and 2 and leaves
    // submesh 0 as it was.
    m_subMeshes.resize(static_cast<std::size_t>(count));
    Touch();
}

// All checks come before the store, so a refused list leaves the submesh's old triangles and the
// revision untouched. An empty list passes the checks and empties the submesh.
bool Mesh::SetTriangles(std::vector<std::uint32_t> indices, int subMesh) {
    if (subMesh < 0 || subMesh >= SubMeshCount()) {
        Log::Error("Mesh::SetTriangles: submesh " + std::to_string(subMesh) + " of '" + name +
                   "' does not exist (count " + std::to_string(SubMeshCount()) + ")");
        return false;
    }
    if (indices.size() % 3 != 0) {
        Log::Error("Mesh::SetTriangles: " + std::to_string(indices.size()) + " indices for '" + name +
                   "' are not whole triangles");
        return false;
    }
    for (std::uint32_t index : indices) {
        // With 4 vertices the highest valid index is 3; an index of 4 refuses the whole list.
        if (index >= m_vertices.size()) {
            Log::Error("Mesh::SetTriangles: index " + std::to_string(index) + " of '" + name +
                       "' is past its " + std::to_string(m_vertices.size()) + " vertices");
            return false;
        }
    }
    m_subMeshes[static_cast<std::size_t>(subMesh)] = std::move(indices);
    Touch();
    return true;
}

const std::vector<std::uint32_t>& Mesh::Triangles(int subMesh) const {
    static const std::vector<std::uint32_t> none;
    return subMesh >= 0 && subMesh < SubMeshCount() ? m_subMeshes[static_cast<std::size_t>(subMesh)] : none;
}

// Adds up every submesh and counts indices, not triangles: the built-in cube gives 36 for its 12
// triangles.
std::size_t Mesh::IndexCount() const {
    std::size_t count = 0;
    for (const auto& indices : m_subMeshes) {
        count += indices.size();
    }
    return count;
}

void Mesh::RecalculateBounds() {
    if (m_vertices.empty()) {
        m_bounds = Bounds();
        return;
    }
    // Starting from a zero-size box at the first vertex keeps the origin out of the result.
    // Vertices at x 2 and 6 give a box from 2 to 6, where a start at the origin would stretch it
    // from 0 to 6.
    Bounds bounds(m_vertices.front(), glm::vec3(0.0f));
    for (const glm::vec3& vertex : m_vertices) {
        bounds.Encapsulate(vertex);
    }
    m_bounds = bounds;
}

// Sums the face normals at each vertex and normalises once at the end. Smoothing follows shared
// indices, not equal positions, so corners stored as separate vertices, as in Cube, keep a hard
// edge.
void Mesh::RecalculateNormals() {
    std::vector<glm::vec3> normals(m_vertices.size(), glm::vec3(0.0f));
    for (const auto& indices : m_subMeshes) {
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const glm::vec3& a = m_vertices[indices[i]];
            const glm::vec3& b = m_vertices[indices[i + 1]];
            const glm::vec3& c = m_vertices[indices[i + 2]];
            // Clockwise front faces in the engine's left-handed axes: (b - a) x (c - a) points out.
            const glm::vec3 faceNormal = glm::cross(b - a, c - a);
            for (std::size_t k = 0; k < 3; ++k) {
                // The cross product is added at full length, which is twice the triangle's area,
                // and that gives the weighting: legs of 2 and 3 at a right angle add a vector of
                // length 6.
                normals[indices[i + k]] += faceNormal;
            }
        }
    }
    for (glm::vec3& normal : normals) {
        const float length = glm::length(normal);
        // A vertex used by no triangle, or whose faces cancel out, has a sum near zero. Dividing
        // by that length would give invalid numbers, so it gets straight up instead.
        normal = length > 1e-12f ? normal / length : glm::vec3(0.0f, 1.0f, 0.0f);
    }
    SetNormals(std::move(normals));
}

// The name stays, and the revision goes on counting instead of restarting, so a backend can still
// tell the emptied mesh from the one it uploaded.
void Mesh::Clear() {
    m_vertices.clear();
    m_normals.clear();
    m_colors.clear();
    for (auto& uvs : m_uvs) {
        uvs.clear();
    }
    m_subMeshes.assign(1, {});
    m_bounds = Bounds();
    Touch();
}

Mesh Mesh::Cube(float size) {
    struct Face {
        glm::vec3 normal;
        glm::vec3 right;
        glm::vec3 up;
    };
    // Axes of each face as seen from outside, chosen so that cross(up, right) is the outward normal.
    const Face faces[] = {
        {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},
        {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
    };
    const float h = size * 0.5f;
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uvs;
    std::vector<std::uint32_t> indices;
    for (const Face& face : faces) {
        // Index of this face's first vertex. Each face adds four, so the second face starts at 4
        // and its triangles are 4, 5, 6 and 4, 6, 7.
        const auto base = static_cast<std::uint32_t>(vertices.size());
        const glm::vec3 centre = face.normal * h;
        // Each corner serves as the uv and, mapped from 0..1 to -1..1, as the position on the
        // face. For size 2 the first face's corner (0, 1) lands at (-1, 1, -1).
        const glm::vec2 corners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        for (const glm::vec2& corner : corners) {
            vertices.push_back(centre + face.right * (corner.x * 2 - 1) * h +
                               face.up * (corner.y * 2 - 1) * h);
            normals.push_back(face.normal);
            uvs.push_back(corner);
        }
        // Clockwise as seen from outside: bottom-left, top-left, top-right, then bottom-right.
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    Mesh mesh;
    mesh.name = "Cube";
    mesh.SetVertices(std::move(vertices));
    mesh.SetNormals(std::move(normals));
    // Six faces of four corners make 24. Faces do not share vertices, because each corner needs a
    // different normal for every face it touches.
    mesh.SetColors(std::vector<Color>(24, Color::White));
    mesh.SetUvs(0, uvs);
    // Has to follow SetVertices: against an empty vertex list every index would be refused.
    mesh.SetTriangles(std::move(indices));
    mesh.RecalculateBounds();
    return mesh;
}

Mesh Mesh::Quad(float width, float height) {
    const float hw = width * 0.5f;
    const float hh = height * 0.5f;
    Mesh mesh;
    mesh.name = "Quad";
    // Same corner order as a cube face: bottom-left, top-left, top-right, bottom-right. Width 2
    // and height 1 give x from -1 to 1 and y from -0.5 to 0.5.
    mesh.SetVertices({{-hw, -hh, 0}, {-hw, hh, 0}, {hw, hh, 0}, {hw, -hh, 0}});
    mesh.SetNormals(std::vector<glm::vec3>(4, glm::vec3(0, 0, -1)));
    mesh.SetColors(std::vector<Color>(4, Color::White));
    mesh.SetUvs(0, std::vector<glm::vec2>{{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    mesh.SetTriangles({0, 1, 2, 0, 2, 3});
    mesh.RecalculateBounds();
    return mesh;
}

} // namespace engine
