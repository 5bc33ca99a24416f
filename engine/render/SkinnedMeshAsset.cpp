/*
 * Turns a mesh's bone names into live transforms by walking the given hierarchy afresh for each
 * name, depth first from the root, and reports the names it could not find.
 */
#include "engine/render/SkinnedMeshAsset.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace engine {
namespace {

const auto kType = TypeRegistration<SkinnedMeshAsset>("SkinnedMeshAsset").FullName("Engine.SkinnedMeshAsset");

/// The first transform of the name in the subtree, depth first in sibling order.
const Transform* FindByName(const Transform& node, const std::string& name) {
    if (node.Name() == name) {
        return &node;
    }
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        if (const Transform* found = FindByName(*node.GetChild(i), name)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

std::vector<Handle<Transform>> SkinnedMeshAsset::FindBones(const Transform& root,
                                                           std::vector<std::string>& missing) const {
    std::vector<Handle<Transform>> bones;
    bones.reserve(boneNames.size());
    for (const std::string& name : boneNames) {
        const Transform* bone = FindByName(root, name);
        if (bone == nullptr) {
            missing.push_back(name);
        }
        // Pushed even when null, so that slot i still belongs to bone i of the skin. With names A,
        // B, C and no B below the root, the result is A, null, C.
        bones.emplace_back(const_cast<Transform*>(bone));
    }
    return bones;
}

} // namespace engine
