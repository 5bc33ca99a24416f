#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/math/Color.h"

namespace engine {
class Mesh;
}

namespace techart {

/// An editable mesh of plain lists: vertices, normals, triangle indices, colours and any number of
/// texture-coordinate channels of four floats (channel i is texture set i). Converts to and from an
/// engine mesh, which keeps the first four channels.
class SimpleMesh {
public:
    explicit SimpleMesh(std::string name = "");

    const std::string& Name() const { return name; }
    int VCount() const { return static_cast<int>(vertices.size()); }
    const std::vector<glm::vec3>& Vertices() const { return vertices; }
    const std::vector<glm::vec3>& Normals() const { return normals; }
    const std::vector<int>& Tris() const { return tris; }
    const std::vector<engine::Color>& Colors() const { return colors; }
    int ChannelCount() const { return static_cast<int>(uvs.size()); }

    /// Appends each index plus the current vertex count (plus 0 when absoluteIndex), so a part's
    /// triangles go in before its vertices.
    void AddTris(const std::vector<int>& t, bool absoluteIndex = false);
    void AddVertices(const std::vector<glm::vec3>& v);
    void AddNormals(const std::vector<glm::vec3>& n);
    void AddColors(const std::vector<engine::Color>& c);
    /// Appends to channel index, first making a new channel at the end when index is the next free one.
    /// An index past that is refused with an error (channels are made in order 0, 1, 2, ...).
    bool AddUV(const std::vector<glm::vec4>& uv, int index);
    /// A copy of a channel; empty for a missing one.
    std::vector<glm::vec4> GetUV(int index) const;
    /// Every entry of the channel becomes uv.
    void SetUV(const glm::vec4& uv, int index);

    /// The lists themselves, to fill or edit in place.
    std::vector<glm::vec3>& LinkVertices() { return vertices; }
    std::vector<glm::vec3>& LinkNormals() { return normals; }
    /// Null for a missing channel.
    std::vector<glm::vec4>* LinkUV(int index);

    /// Appends another mesh carried by the matrix: its triangles offset by the current count, its
    /// points and normalised normals transformed, the channels both meshes have. Colours are not copied.
    void Append(const SimpleMesh& sm, const glm::mat4& modelToWorld);
    /// Vertices, submesh 0's triangles and normals of the engine mesh; the channels this mesh already
    /// has are refilled from the sets of the same number. Colours and the name are left.
    void FromMesh(const engine::Mesh& mesh);
    /// Writes into the given engine mesh (cleared first) or a new one: name, vertices, triangles,
    /// normals, colours when there are any, and the channels as texture sets.
    std::shared_ptr<engine::Mesh> ToMesh(std::shared_ptr<engine::Mesh> mesh = nullptr) const;

private:
    bool HasChannel(int index) const { return index >= 0 && index < ChannelCount(); }

    std::string name;
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec3> normals;
    std::vector<int> tris;
    std::vector<engine::Color> colors;
    std::vector<std::vector<glm::vec4>> uvs;
};

} // namespace techart
