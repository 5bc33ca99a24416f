#include "engine/anim/SkinnedMeshBake.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

namespace {

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

TEST(SkinnedMeshBakeTest, BlendsTwoBonesAndAppliesRendererSpace) {
    // Two bones at the origin in bind pose; bone 1 later moves up by 2 and turns 90° about Z.
    engine::SkinnedMeshData mesh;
    mesh.positions = {{1, 0, 0}, {1, 0, 0}, {0, 0, 5}};
    mesh.normals = {{1, 0, 0}, {1, 0, 0}, {0, 0, 1}};
    mesh.bindPoses = {glm::mat4(1.0f), glm::mat4(1.0f)};
    mesh.boneWeights.resize(3);
    mesh.boneWeights[0].weight = {1, 0, 0, 0};
    mesh.boneWeights[1].boneIndex = {0, 1, 0, 0};
    mesh.boneWeights[1].weight = {0.5f, 0.5f, 0, 0};
    mesh.boneWeights[2].boneIndex = {7, 0, 0, 0}; // a bone that does not exist
    mesh.boneWeights[2].weight = {1, 0, 0, 0};

    const glm::mat4 bone1 =
        glm::rotate(glm::translate(glm::mat4(1.0f), {0, 2, 0}), glm::radians(90.0f), {0, 0, 1});
    const glm::mat4 renderer = glm::scale(glm::translate(glm::mat4(1.0f), {10, 0, 0}), {2, 2, 2});
    std::vector<glm::vec3> positions, normals;

    engine::BakeSkinnedMesh(mesh, {glm::mat4(1.0f), bone1}, renderer, true, positions, normals);
    // Vertex 1 by hand: bone 0 keeps (1,0,0), bone 1 takes it to (0,3,0); the mean is
    // (0.5,1.5,0) in world, then relative to the renderer's position (10,0,0).
    ExpectNear(positions[0], {-9, 0, 0});
    ExpectNear(positions[1], {-9.5f, 1.5f, 0});
    ExpectNear(positions[2], {0, 0, 5});
    ExpectNear(normals[1], glm::normalize(glm::vec3(1, 1, 0)));

    engine::BakeSkinnedMesh(mesh, {glm::mat4(1.0f), bone1}, renderer, false, positions, normals);
    ExpectNear(positions[1], {-4.75f, 0.75f, 0});
}

} // namespace
