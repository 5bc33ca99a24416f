#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/render/GpuSlot.h"

namespace engine {

/// Triangle geometry: vertex channels, index lists per submesh and local bounds. A vertex channel
/// whose length differs from the vertex count is ignored when drawing (normals up, white, zero uv).
class Mesh {
public:
    static constexpr int kUvChannelCount = 4;

    std::string name;

    const std::vector<glm::vec3>& Vertices() const { return m_vertices; }
    void SetVertices(std::vector<glm::vec3> vertices);
    const std::vector<glm::vec3>& Normals() const { return m_normals; }
    void SetNormals(std::vector<glm::vec3> normals);
    const std::vector<Color>& Colors() const { return m_colors; }
    void SetColors(std::vector<Color> colors);
    /// Texture coordinates of a channel (0..3), four floats a vertex.
    const std::vector<glm::vec4>& Uvs(int channel) const;
    void SetUvs(int channel, std::vector<glm::vec4> uvs);
    void SetUvs(int channel, const std::vector<glm::vec2>& uvs);

    int SubMeshCount() const { return static_cast<int>(m_subMeshes.size()); }
    /// Grows with empty submeshes or drops the last ones.
    void SetSubMeshCount(int count);
    /// Replaces a submesh's triangle list. Refused with an error when the count is not a multiple of
    /// three or an index is past the vertices, so a bad list never reaches the GPU.
    bool SetTriangles(std::vector<std::uint32_t> indices, int subMesh = 0);
    const std::vector<std::uint32_t>& Triangles(int subMesh = 0) const;
    std::size_t IndexCount() const;

    const Bounds& GetBounds() const { return m_bounds; }
    void SetBounds(const Bounds& bounds) { m_bounds = bounds; }
    /// The smallest box around the vertices (a zero box at the origin for none).
    void RecalculateBounds();
    /// Area-weighted smooth normals from the triangles of every submesh.
    void RecalculateNormals();
    /// Drops every vertex channel and index, keeping one empty submesh.
    void Clear();

    /// Changes whenever the geometry does; backends re-upload on a change.
    std::uint64_t Revision() const { return m_revision; }
    const GpuSlot& Gpu() const { return m_gpu; }

    /// A cube of the given edge centred on the origin, 24 vertices with flat normals and white colours.
    static Mesh Cube(float size = 1.0f);
    /// A quad in the XY plane facing -Z (towards a camera looking along +Z), uv 0..1.
    static Mesh Quad(float width = 1.0f, float height = 1.0f);

private:
    void Touch() { ++m_revision; }

    std::vector<glm::vec3> m_vertices;
    std::vector<glm::vec3> m_normals;
    std::vector<Color> m_colors;
    std::array<std::vector<glm::vec4>, kUvChannelCount> m_uvs;
    std::vector<std::vector<std::uint32_t>> m_subMeshes{1};
    Bounds m_bounds;
    std::uint64_t m_revision = 1;
    GpuSlot m_gpu;
};

} // namespace engine
