/*
 * Keeps a mesh as parallel lists that callers grow part by part, and copies it to and from engine
 * meshes. The lists are independent: nothing here checks that normals, colours or texture channels
 * match the vertex count, so whoever appends a part must extend each list in use by the same
 * amount. Triangle indices are shifted by the vertex count at the moment they are added, which
 * makes triangles before vertices the rule for each part, in Append as well.
 */
#include "techart/mesh/SimpleMesh.h"

#include <algorithm>
#include <cstdint>

#include <glm/geometric.hpp>

#include "engine/log/Log.h"
#include "engine/math/Vector.h"
#include "engine/render/Mesh.h"

namespace techart {

SimpleMesh::SimpleMesh(std::string name) : name(std::move(name)) {}

void SimpleMesh::AddTris(const std::vector<int>& t, bool absoluteIndex) {
    const int offset = absoluteIndex ? 0 : VCount();
    tris.reserve(tris.size() + t.size());
    for (const int index : t) {
        tris.push_back(index + offset);
    }
}

void SimpleMesh::AddVertices(const std::vector<glm::vec3>& v) {
    vertices.insert(vertices.end(), v.begin(), v.end());
}

void SimpleMesh::AddNormals(const std::vector<glm::vec3>& n) {
    normals.insert(normals.end(), n.begin(), n.end());
}

void SimpleMesh::AddColors(const std::vector<engine::Color>& c) {
    colors.insert(colors.end(), c.begin(), c.end());
}

bool SimpleMesh::AddUV(const std::vector<glm::vec4>& uv, int index) {
    if (index < 0 || index > ChannelCount()) {
        engine::Log::Error("SimpleMesh: AddUV: '" + name + "' has " + std::to_string(ChannelCount()) +
                           " texture channels, so channel " + std::to_string(index) + " cannot be made next");
        return false;
    }
    if (index == ChannelCount()) {
        uvs.emplace_back().reserve(uv.size());
    }
    // Taken only after a new channel may have been added, because growing the outer list can move
    // the channels in memory.
    std::vector<glm::vec4>& channel = uvs[static_cast<std::size_t>(index)];
    channel.insert(channel.end(), uv.begin(), uv.end());
    return true;
}

std::vector<glm::vec4> SimpleMesh::GetUV(int index) const {
    return HasChannel(index) ? uvs[static_cast<std::size_t>(index)] : std::vector<glm::vec4>();
}

void SimpleMesh::SetUV(const glm::vec4& uv, int index) {
    // The channel keeps its length; a missing channel is passed over silently.
    if (std::vector<glm::vec4>* channel = LinkUV(index)) {
        channel->assign(channel->size(), uv);
    }
}

// The pointer is good only until AddUV makes another channel, which can reallocate the outer list.
std::vector<glm::vec4>* SimpleMesh::LinkUV(int index) {
    return HasChannel(index) ? &uvs[static_cast<std::size_t>(index)] : nullptr;
}

void SimpleMesh::Append(const SimpleMesh& sm, const glm::mat4& modelToWorld) {
    AddTris(sm.tris);
    // Channels are never created here, so a mesh with none takes none from sm. Making them
    // beforehand, as with AddUV({}, 0), lets channel 0 be carried over.
    const int shared = std::min(ChannelCount(), sm.ChannelCount());
    for (int index = 0; index < shared; ++index) {
        AddUV(sm.uvs[static_cast<std::size_t>(index)], index);
    }
    vertices.reserve(vertices.size() + sm.vertices.size());
    for (const glm::vec3& v : sm.vertices) {
        vertices.emplace_back(modelToWorld * glm::vec4(v, 1.0f));
    }
    normals.reserve(normals.size() + sm.normals.size());
    for (const glm::vec3& n : sm.normals) {
        // With w = 0 the matrix's translation does not touch a direction; points above use w = 1
        // to receive it.
        normals.push_back(engine::NormalizeSafe(glm::vec3(modelToWorld * glm::vec4(n, 0.0f))));
    }
}

void SimpleMesh::FromMesh(const engine::Mesh& mesh) {
    vertices = mesh.Vertices();
    const std::vector<std::uint32_t>& indices = mesh.Triangles(0);
    tris.assign(indices.begin(), indices.end());
    normals = mesh.Normals();
    // The channel count of this mesh decides what is read: a fresh SimpleMesh has no channels and
    // so receives no texture coordinates.
    for (int index = 0; index < ChannelCount(); ++index) {
        uvs[static_cast<std::size_t>(index)] = mesh.Uvs(index);
    }
}

std::shared_ptr<engine::Mesh> SimpleMesh::ToMesh(std::shared_ptr<engine::Mesh> mesh) const {
    if (!mesh) {
        mesh = std::make_shared<engine::Mesh>();
    }
    mesh->Clear();
    mesh->name = name;
    mesh->SetVertices(vertices);
    mesh->SetTriangles(std::vector<std::uint32_t>(tris.begin(), tris.end()));
    mesh->SetNormals(normals);
    if (!colors.empty()) {
        mesh->SetColors(colors);
    }
    for (int index = 0; index < ChannelCount(); ++index) {
        // With six channels, 0 to 3 are written, then index 4 logs a single warning and ends the
        // loop.
        if (index >= engine::Mesh::kUvChannelCount) {
            engine::Log::Warning("SimpleMesh: ToMesh: '" + name + "' keeps only the first " +
                                 std::to_string(engine::Mesh::kUvChannelCount) + " of its " +
                                 std::to_string(ChannelCount()) + " texture channels");
            break;
        }
        mesh->SetUvs(index, uvs[static_cast<std::size_t>(index)]);
    }
    mesh->RecalculateBounds();
    return mesh;
}

} // namespace techart
