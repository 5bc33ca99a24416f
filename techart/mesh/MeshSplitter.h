#pragma once

#include <vector>

#include "engine/render/Mesh.h"

namespace techart {

/// Cuts a mesh too large for one output into parts of whole triangles.
class MeshSplitter {
public:
    /// The triangles of one submesh in parts of at most maxVertices vertices each (only the vertices
    /// a part uses, with every channel), in triangle order; each part's triangles are its submesh 0.
    static std::vector<engine::Mesh> Split(const engine::Mesh& mesh, int subMesh, int maxVertices);
};

} // namespace techart
