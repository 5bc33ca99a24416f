#pragma once

#include <vector>

namespace engine {
class GameObject;
class Mesh;
} // namespace engine

namespace techart {

/// Packs the texture coordinates of several objects into one grid atlas.
class UVBatcher {
public:
    /// Object i takes cell i of a grid of ceil(sqrt(n)) columns: its texture set `index` is scaled
    /// into the cell, and the joined list becomes texture set `index` of mesh. The mesh's vertices
    /// must follow the objects in the same order (as MeshBatcher::Batch over them makes them). No
    /// objects leave the mesh as it is.
    static void Batch(engine::Mesh& mesh, const std::vector<engine::GameObject*>& gos, int index);
};

} // namespace techart
