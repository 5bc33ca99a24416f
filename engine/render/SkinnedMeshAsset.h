#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/anim/SkinnedMeshBake.h"
#include "engine/core/Handle.h"
#include "engine/render/Mesh.h"

namespace engine {

class Transform;

/// A skinned mesh as content gives it: the mesh drawn (vertices, colours, triangles), its skin (bind
/// positions, bone weights, one bind pose per bone) and each bone's name, by which a renderer finds the
/// transforms of a skeleton. Where the mesh knows its skeleton, each bone's parent and rest position
/// (relative to the parent, in the skeleton's units) come with it, so a template's bones can be checked.
class SkinnedMeshAsset {
public:
    virtual ~SkinnedMeshAsset() = default;

    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<const SkinnedMeshData> skin;
    std::vector<std::string> boneNames;
    /// Index of each bone's parent, -1 for a root; empty when the mesh does not know its skeleton.
    std::vector<int> boneParents;
    std::vector<glm::vec3> boneRestPositions;

    /// The skeleton's transforms in bone order, each found by name below the root (the root itself
    /// included). A bone not found is a null slot (its vertices stay at their bind place) and is named
    /// in `missing`.
    std::vector<Handle<Transform>> FindBones(const Transform& root, std::vector<std::string>& missing) const;
};

} // namespace engine
