/*
 * Checks the mesh container that parts are assembled in: index offsets, UV channels, conversion to
 * and from an engine mesh, and appending one mesh to another. The rule that ties these together is
 * that AddTris shifts its indices by the number of vertices present at the call. Triangles of a
 * part therefore go in before that part's own vertices, and the helper that builds the sample mesh
 * keeps this order.
 */
#include "techart/mesh/SimpleMesh.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/log/Log.h"
#include "engine/render/Mesh.h"

namespace {

/// Four vertices; triangles given go in first, as a part's triangles go before its vertices.
techart::SimpleMesh FourVertices(const std::vector<int>& tris = {}) {
    techart::SimpleMesh mesh("four");
    // The mesh has no vertices yet, so the shift is zero and the indices stay as given. After
    // AddVertices the same {0, 1, 2} would be stored as {4, 5, 6} and point past the four
    // vertices.
    mesh.AddTris(tris);
    mesh.AddVertices(
        {glm::vec3(0.0f), glm::vec3(1.0f, 0.0f, 0.0f), glm::vec3(0.0f, 1.0f, 0.0f), glm::vec3(1.0f)});
    return mesh;
}

// The four vertices already present push relative indices up by 4, while the absolute flag stores
// them untouched.
TEST(SimpleMeshTest, TrianglesAreOffsetByTheVerticesAlreadyThereUnlessAbsolute) {
    struct Case {
        bool absolute;
        std::vector<int> expected;
    };
    for (const Case& c : {Case{false, {4, 5, 6}}, Case{true, {0, 1, 2}}}) {
        techart::SimpleMesh mesh = FourVertices();
        mesh.AddTris({0, 1, 2}, c.absolute);
        EXPECT_EQ(mesh.Tris(), c.expected);
    }
}

TEST(SimpleMeshTest, ChannelsAreMadeInOrder) {
    engine::Log::SetConsoleEnabled(false);
    techart::SimpleMesh mesh;
    engine::LogCapture log;
    // Channels may not leave gaps: with none made yet only channel 0 can be created, so channel 2
    // is refused and the count stays at 0. Adding to a channel that exists appends to it instead
    // of replacing it.
    EXPECT_FALSE(mesh.AddUV({glm::vec4(1.0f)}, 2));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "channel 2 cannot be made next"));
    EXPECT_EQ(mesh.ChannelCount(), 0);
    EXPECT_TRUE(mesh.AddUV({glm::vec4(1.0f)}, 0));
    EXPECT_TRUE(mesh.AddUV({glm::vec4(2.0f)}, 0));
    EXPECT_TRUE(mesh.AddUV({glm::vec4(3.0f)}, 1));
    EXPECT_EQ(mesh.ChannelCount(), 2);
    EXPECT_EQ(mesh.GetUV(0), (std::vector<glm::vec4>{glm::vec4(1.0f), glm::vec4(2.0f)}));
    // Setting one value overwrites each entry but keeps the length at two. Reading a channel that
    // does not exist gives an empty list, and linking to it gives null, so callers of LinkUV have
    // to test the pointer.
    mesh.SetUV(glm::vec4(7.0f), 0);
    EXPECT_EQ(mesh.GetUV(0), (std::vector<glm::vec4>{glm::vec4(7.0f), glm::vec4(7.0f)}));
    EXPECT_TRUE(mesh.GetUV(5).empty());
    EXPECT_EQ(mesh.LinkUV(5), nullptr);
}

TEST(SimpleMeshTest, EngineMeshRoundTripWritesColoursOnlyWhenThereAreAny) {
    techart::SimpleMesh mesh = FourVertices({0, 1, 2, 2, 1, 3});
    mesh.AddNormals(std::vector<glm::vec3>(4, glm::vec3(0.0f, 0.0f, -1.0f)));
    mesh.AddUV(std::vector<glm::vec4>(4, glm::vec4(0.5f)), 0);
    auto engineMesh = std::make_shared<engine::Mesh>();
    // Nine stale colours on a target that will have four vertices. ToMesh has to clear them, since
    // the source has no colours to put in their place.
    engineMesh->SetColors(std::vector<engine::Color>(9, engine::Color::White));
    EXPECT_EQ(mesh.ToMesh(engineMesh), engineMesh);
    EXPECT_EQ(engineMesh->name, "four");
    EXPECT_TRUE(engineMesh->Colors().empty());
    EXPECT_EQ(engineMesh->Triangles(0).size(), 6u);
    EXPECT_EQ(engineMesh->Uvs(0).size(), 4u);
    EXPECT_EQ(engineMesh->GetBounds().Max(), glm::vec3(1.0f));

    techart::SimpleMesh back;
    // The receiving mesh already has an empty channel 0, and FromMesh must leave exactly the four
    // source coordinates in it.
    back.AddUV({}, 0);
    back.FromMesh(*engineMesh);
    EXPECT_EQ(back.Vertices(), mesh.Vertices());
    EXPECT_EQ(back.Tris(), mesh.Tris());
    EXPECT_EQ(back.GetUV(0), mesh.GetUV(0));
    EXPECT_TRUE(back.Colors().empty());
}

TEST(SimpleMeshTest, AppendCarriesPointsAndNormalsButNotColours) {
    techart::SimpleMesh part = FourVertices({0, 1, 2});
    part.AddNormals(std::vector<glm::vec3>(4, glm::vec3(1.0f, 0.0f, 0.0f)));
    part.AddColors(std::vector<engine::Color>(4, engine::Color::White));
    techart::SimpleMesh whole = FourVertices();
    // The matrix scales first and translates second, so vertex (1, 0, 0) becomes (2, 0, 0) and
    // then (12, 0, 0).
    const glm::mat4 move =
        glm::scale(glm::translate(glm::mat4(1.0f), glm::vec3(10.0f, 0.0f, 0.0f)), glm::vec3(2.0f));
    whole.Append(part, move);
    EXPECT_EQ(whole.VCount(), 8);
    EXPECT_EQ(whole.Tris(), (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(whole.Vertices()[5], glm::vec3(12.0f, 0.0f, 0.0f));
    // The normal keeps its unit length although the matrix scales by 2, and it is not moved by the
    // translation. It lands at index 0 because the receiving mesh had no normals of its own.
    EXPECT_EQ(whole.Normals()[0], glm::vec3(1.0f, 0.0f, 0.0f));
    EXPECT_TRUE(whole.Colors().empty());
}

} // namespace
