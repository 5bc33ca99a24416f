#pragma once

#include <array>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

/// Up to four bones that move one vertex, with weights summing to 1.
struct BoneWeight {
    std::array<int, 4> boneIndex{0, 0, 0, 0};
    std::array<float, 4> weight{0.0f, 0.0f, 0.0f, 0.0f};
};

/// The bind-pose data of a skinned mesh: vertices in mesh space, their bone weights,
/// and for each bone the inverse of its mesh-space bind transform.
struct SkinnedMeshData {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec4> colors;
    std::vector<BoneWeight> boneWeights;
    std::vector<glm::mat4> bindPoses;
};

/// Positions and normals of a skinned mesh for the current bone pose, relative to the
/// renderer. `boneWorld` holds each bone's world matrix, `rendererWorld` the renderer's.
/// With `useScale` the renderer's scale stays in the vertices (relative to its position and
/// rotation only); without, they are in its full local space. Vertices whose bones are
/// missing stay at their bind position.
void BakeSkinnedMesh(const SkinnedMeshData& mesh, const std::vector<glm::mat4>& boneWorld,
                     const glm::mat4& rendererWorld, bool useScale, std::vector<glm::vec3>& outPositions,
                     std::vector<glm::vec3>& outNormals);

} // namespace engine
