/*
 * Checks mesh data on the CPU: bounds, normals, index validation, submeshes and the revision
 * number. Edits go through setters, and the bounds and normals are then recalculated by explicit
 * calls. Refused edits report an error and leave the mesh as it was.
 */
#include "engine/render/Mesh.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/log/Log.h"

namespace {

TEST(MeshTest, BoundsFollowTheVertices) {
    engine::Mesh mesh;
    mesh.SetVertices({{-1.0f, 0.0f, 2.0f}, {3.0f, 4.0f, 2.0f}, {1.0f, -2.0f, 6.0f}});
    mesh.RecalculateBounds();
    // Each axis is taken by itself, so the corner mixes vertices: x from the first, y from the
    // third, z from the first two.
    EXPECT_EQ(mesh.GetBounds().Min(), glm::vec3(-1.0f, -2.0f, 2.0f));
    EXPECT_EQ(mesh.GetBounds().Max(), glm::vec3(3.0f, 4.0f, 6.0f));
    mesh.Clear();
    // With no vertices the result is a default Bounds, not the inside-out box that an unfinished
    // minimum and maximum search would leave.
    mesh.RecalculateBounds();
    EXPECT_EQ(mesh.GetBounds(), engine::Bounds());
}

TEST(MeshTest, CubeHasOutwardNormalsThatRecalculationKeeps) {
    engine::Mesh cube = engine::Mesh::Cube(2.0f);
    EXPECT_EQ(cube.GetBounds().Size(), glm::vec3(2.0f));
    // A copy and not a reference, because the recalculation overwrites the normals it is compared
    // with.
    const std::vector<glm::vec3> flat = cube.Normals();
    cube.RecalculateNormals();
    // Six faces with four vertices each: corners are not shared, so every face can keep its own
    // flat normal.
    ASSERT_EQ(cube.Normals().size(), 24u);
    for (std::size_t i = 0; i < flat.size(); ++i) {
        EXPECT_NEAR(glm::distance(cube.Normals()[i], flat[i]), 0.0f, 1e-5f) << i;
        // Each face's normal points away from the centre.
        EXPECT_GT(glm::dot(cube.Normals()[i], cube.Vertices()[i]), 0.0f) << i;
    }
}

TEST(MeshTest, BadTriangleListsAreRefusedAndKeepTheOldOnes) {
    engine::LogCapture log;
    engine::Mesh mesh = engine::Mesh::Quad();
    const std::vector<std::uint32_t> before = mesh.Triangles();
    struct Case {
        std::vector<std::uint32_t> indices;
        int subMesh;
        const char* message;
    };
    // The quad has 4 vertices and one submesh, so index 7, a list of two indices and submesh 3 are
    // each refused for a different reason.
    const Case cases[] = {
        {{0, 1, 7}, 0, "past its 4 vertices"},
        {{0, 1}, 0, "not whole triangles"},
        {{0, 1, 2}, 3, "does not exist"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(mesh.SetTriangles(c.indices, c.subMesh));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.message)) << c.message;
    }
    EXPECT_EQ(mesh.Triangles(), before);
}

TEST(MeshTest, SubmeshesKeepTheirOwnIndicesAndEditsChangeTheRevision) {
    engine::Mesh mesh = engine::Mesh::Quad();
    const auto revision = mesh.Revision();
    mesh.SetSubMeshCount(2);
    EXPECT_TRUE(mesh.SetTriangles({2, 3, 0}, 1));
    EXPECT_EQ(mesh.Triangles(0).size(), 6u);
    EXPECT_EQ(mesh.Triangles(1), (std::vector<std::uint32_t>{2, 3, 0}));
    // The count covers all submeshes: 6 + 3 = 9.
    EXPECT_EQ(mesh.IndexCount(), 9u);
    EXPECT_GT(mesh.Revision(), revision);
    // One entry for each of the quad's four vertices. Reading channel 9, which was never set,
    // gives an empty list.
    mesh.SetUvs(1, std::vector<glm::vec4>(4, glm::vec4(1, 2, 3, 4)));
    EXPECT_EQ(mesh.Uvs(1)[2], glm::vec4(1, 2, 3, 4));
    EXPECT_TRUE(mesh.Uvs(9).empty());
}

} // namespace
