/*
 * Walks a submesh's triangles in order and collects them in a Part until the next one would exceed
 * the vertex limit, then builds a mesh from the Part and starts an empty one. A Part renumbers the
 * source vertices in the order it meets them, and Build uses that list to copy the matching
 * entries of each vertex array. A vertex used on both sides of a cut is therefore copied into both
 * pieces.
 */
#include "techart/mesh/MeshSplitter.h"

#include <cstdint>
#include <unordered_map>

namespace techart {
namespace {

/// One part being filled: the source indices it took, in order, and its triangles.
struct Part {
    std::unordered_map<std::uint32_t, std::uint32_t> remap;
    std::vector<std::uint32_t> sources;
    std::vector<std::uint32_t> triangles;

    /// How many of the triangle's corners the part does not hold yet.
    int Missing(const std::uint32_t* corners) const {
        int missing = 0;
        for (int i = 0; i < 3; ++i) {
            // A corner repeated within the triangle counts once: for (5, 5, 9) and an empty part
            // the result is 2.
            const bool repeated = (i > 0 && corners[i] == corners[0]) || (i > 1 && corners[i] == corners[1]);
            missing += !repeated && !remap.contains(corners[i]) ? 1 : 0;
        }
        return missing;
    }

    void Add(const std::uint32_t* corners) {
        for (int i = 0; i < 3; ++i) {
            // For triangles (7, 3, 9) and (9, 3, 4), sources becomes 7, 3, 9, 4 and triangles 0,
            // 1, 2, 2, 1, 3.
            const auto [found, added] =
                remap.try_emplace(corners[i], static_cast<std::uint32_t>(sources.size()));
            if (added) {
                sources.push_back(corners[i]);
            }
            triangles.push_back(found->second);
        }
    }
};

template <typename T>
std::vector<T> Pick(const std::vector<T>& values, const std::vector<std::uint32_t>& sources) {
    std::vector<T> picked;
    // An empty array stays empty, so a piece is given no values its source lacks; a shorter one is
    // filled up with T{}.
    if (values.empty()) {
        return picked;
    }
    picked.reserve(sources.size());
    for (const std::uint32_t source : sources) {
        picked.push_back(source < values.size() ? values[source] : T{});
    }
    return picked;
}

engine::Mesh Build(const engine::Mesh& mesh, const Part& part) {
    engine::Mesh piece;
    piece.name = mesh.name;
    piece.SetVertices(Pick(mesh.Vertices(), part.sources));
    piece.SetNormals(Pick(mesh.Normals(), part.sources));
    piece.SetColors(Pick(mesh.Colors(), part.sources));
    for (int channel = 0; channel < engine::Mesh::kUvChannelCount; ++channel) {
        piece.SetUvs(channel, Pick(mesh.Uvs(channel), part.sources));
    }
    piece.SetTriangles(part.triangles);
    piece.RecalculateBounds();
    return piece;
}

} // namespace

std::vector<engine::Mesh> MeshSplitter::Split(const engine::Mesh& mesh, int subMesh, int maxVertices) {
    std::vector<engine::Mesh> pieces;
    // A limit of at least 3 lets any triangle fit an empty part, so the loop never builds an empty
    // piece.
    if (subMesh < 0 || subMesh >= mesh.SubMeshCount() || maxVertices < 3) {
        return pieces;
    }
    const std::vector<std::uint32_t>& indices = mesh.Triangles(subMesh);
    Part part;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const std::uint32_t* corners = &indices[i];
        if (static_cast<int>(part.sources.size()) + part.Missing(corners) > maxVertices) {
            pieces.push_back(Build(mesh, part));
            part = Part{};
        }
        part.Add(corners);
    }
    if (!part.triangles.empty()) {
        pieces.push_back(Build(mesh, part));
    }
    return pieces;
}

} // namespace techart
