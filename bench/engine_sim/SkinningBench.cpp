/*
 * Times BakeSkinnedMesh on a made-up mesh, twenty bakes per iteration, so the reported time is for
 * all twenty bodies together. The mesh, the bone matrices and the renderer matrix are built once
 * before the loop and only read inside it.
 */
#include <benchmark/benchmark.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/anim/SkinnedMeshBake.h"

namespace {

/// A voxel body's worth of skinning: 600 vertices over 16 bones, two bones per vertex.
engine::SkinnedMeshData BodyMesh() {
    engine::SkinnedMeshData mesh;
    constexpr int kVertices = 600;
    constexpr int kBones = 16;
    for (int v = 0; v < kVertices; ++v) {
        // Spreads the heights from 0 to just under 2: vertex 300 lies at 1.0.
        const float y = static_cast<float>(v) / kVertices * 2.0f;
        mesh.positions.emplace_back(0.2f * static_cast<float>(v % 5), y, 0.1f * static_cast<float>(v % 3));
        mesh.normals.emplace_back(0.0f, 0.0f, 1.0f);
        engine::BoneWeight weight;
        // The second index wraps, so vertex 15 uses bones 15 and 0. The last two slots have zero
        // weight, and the weights add up to 1.
        weight.boneIndex = {v % kBones, (v + 1) % kBones, 0, 0};
        weight.weight = {0.7f, 0.3f, 0.0f, 0.0f};
        mesh.boneWeights.push_back(weight);
    }
    for (int b = 0; b < kBones; ++b) {
        mesh.bindPoses.push_back(
            glm::translate(glm::mat4(1.0f), {0.0f, -0.1f * static_cast<float>(b), 0.0f}));
    }
    return mesh;
}

void BM_BakeTwentyBodies(benchmark::State& state) {
    const engine::SkinnedMeshData mesh = BodyMesh();
    std::vector<glm::mat4> bones;
    // One matrix per bind pose, so every bone index in the weights has an entry.
    for (std::size_t b = 0; b < mesh.bindPoses.size(); ++b) {
        bones.push_back(glm::rotate(glm::mat4(1.0f), 0.05f * static_cast<float>(b), {0.0f, 0.0f, 1.0f}));
    }
    const glm::mat4 renderer = glm::scale(glm::mat4(1.0f), {1.2f, 1.2f, 1.2f});
    // Kept outside the loop so that the bakes can reuse the same storage.
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    for (auto _ : state) {
        for (int body = 0; body < 20; ++body) {
            engine::BakeSkinnedMesh(mesh, bones, renderer, true, positions, normals);
            benchmark::DoNotOptimize(positions.data());
        }
    }
}
BENCHMARK(BM_BakeTwentyBodies)->Unit(benchmark::kMicrosecond);

} // namespace
