/*
 * Skins a mesh on the CPU. One matrix per bone is built first, taking bind-pose vertices straight
 * into the renderer's space; each vertex then blends the results of up to four of them by weight.
 * Weights that name an unusable bone are dropped and the rest rescaled, so incomplete data still
 * gives a result for every vertex.
 */
#include "engine/anim/SkinnedMeshBake.h"

#include <cmath>

namespace engine {
namespace {

/// The renderer's world matrix with its scale divided out of the basis.
glm::mat4 WithoutScale(const glm::mat4& m) {
    glm::mat4 result = m;
    for (int axis = 0; axis < 3; ++axis) {
        const float length = glm::length(glm::vec3(m[axis]));
        // Only the three basis columns are divided, so the translation stays. A column (0, 2, 0)
        // becomes (0, 1, 0); one of nearly no length is kept to avoid dividing by zero.
        if (length > 1e-8f) {
            result[axis] = m[axis] / length;
        }
    }
    return result;
}

} // namespace

void BakeSkinnedMesh(const SkinnedMeshData& mesh, const std::vector<glm::mat4>& boneWorld,
                     const glm::mat4& rendererWorld, bool useScale, std::vector<glm::vec3>& outPositions,
                     std::vector<glm::vec3>& outNormals) {
    // With a renderer scale of 2, a vertex 2 units away in the world comes out at 2 when useScale
    // is set, and at 1 otherwise.
    const glm::mat4 toLocal = glm::inverse(useScale ? WithoutScale(rendererWorld) : rendererWorld);
    // Skinning matrices are the same for every vertex, so build them once.
    std::vector<glm::mat4> skin(boneWorld.size());
    // A bone needs both a world matrix and a bind pose; indices from boneCount on are refused in
    // the vertex loop.
    const std::size_t boneCount = std::min(boneWorld.size(), mesh.bindPoses.size());
    for (std::size_t b = 0; b < boneCount; ++b) {
        // Read from right to left: mesh space to bone space, bone to world, world to renderer.
        skin[b] = toLocal * boneWorld[b] * mesh.bindPoses[b];
    }

    const std::size_t count = mesh.positions.size();
    outPositions.resize(count);
    // Normals that don't match the positions in number are left out altogether, and the output is
    // emptied.
    outNormals.resize(mesh.normals.size() == count ? count : 0);
    for (std::size_t v = 0; v < count; ++v) {
        const glm::vec4 position(mesh.positions[v], 1.0f);
        const bool hasNormal = !outNormals.empty();
        // With w at 0 the matrices' translation has no effect on the normal.
        const glm::vec4 normal = hasNormal ? glm::vec4(mesh.normals[v], 0.0f) : glm::vec4(0.0f);
        glm::vec4 skinnedPosition(0.0f);
        glm::vec4 skinnedNormal(0.0f);
        float total = 0.0f;
        if (v < mesh.boneWeights.size()) {
            const BoneWeight& weights = mesh.boneWeights[v];
            for (int i = 0; i < 4; ++i) {
                const int bone = weights.boneIndex[static_cast<std::size_t>(i)];
                const float w = weights.weight[static_cast<std::size_t>(i)];
                if (w <= 0.0f || bone < 0 || static_cast<std::size_t>(bone) >= boneCount) {
                    continue;
                }
                skinnedPosition += skin[static_cast<std::size_t>(bone)] * position * w;
                skinnedNormal += skin[static_cast<std::size_t>(bone)] * normal * w;
                total += w;
            }
        }
        if (total <= 0.0f) {
            outPositions[v] = mesh.positions[v];
            if (hasNormal) {
                outNormals[v] = mesh.normals[v];
            }
            continue;
        }
        // Dividing by the weight actually used makes up for skipped bones: if 0.2 of the weight is
        // dropped, the sum is divided by 0.8 and isn't pulled toward the origin.
        outPositions[v] = glm::vec3(skinnedPosition) / total;
        if (hasNormal) {
            const glm::vec3 n(skinnedNormal);
            const float length = glm::length(n);
            // Blended normals can cancel out; the bind normal then stands in.
            outNormals[v] = length > 1e-8f ? n / length : mesh.normals[v];
        }
    }
}

} // namespace engine
