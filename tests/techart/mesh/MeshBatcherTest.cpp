/*
 * Checks the merging of meshes at several levels: one source into a growing mesh, a list of
 * entries into as many output objects as the vertex limit needs, and a list of objects into one
 * mesh without that limit. Splitting belongs to the same path, as a source too large for one
 * output is cut into parts before it is merged. Vertex data is converted to the parent's space on
 * the way, and optional channels are filled in so that their lengths match the vertex count.
 */
#include "techart/mesh/MeshBatcher.h"
#include "techart/mesh/MeshSplitter.h"
#include "techart/mesh/PatchMaterialBatcher.h"
#include "techart/mesh/UVBatcher.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/math/Rotation.h"
#include "tests/techart/mesh/MeshFixtures.h"

namespace {

using techartfixtures::MeshObject;
using techartfixtures::NamedMaterial;
using techartfixtures::RowMesh;

class MeshBatcherTest : public ::testing::Test {
protected:
    MeshBatcherTest() { engine::Log::SetConsoleEnabled(false); }

    engine::Engine m_engine;
    engine::GameObject* m_parent = engine::GameObject::Create("Parent");
    std::shared_ptr<engine::Material> m_material = NamedMaterial("Stone");
};

TEST_F(MeshBatcherTest, AMergeFitsUpToTheVertexLimit) {
    struct Case {
        int added;
        bool fits;
    };
    techart::SimpleMesh full;
    full.AddVertices(std::vector<glm::vec3>(64000, glm::vec3(0.0f)));
    full.AddNormals(std::vector<glm::vec3>(64000, glm::vec3(0.0f, 1.0f, 0.0f)));
    // The refused merge runs first because it must leave the target at 64000: 64000 + 1001 is one
    // over the limit of 65000, and 64000 + 1000 reaches it exactly. All 1000 points count,
    // although the 333 triangles use 999 of them.
    for (const Case& c : {Case{1001, false}, Case{1000, true}}) {
        engine::GameObject* source = MeshObject("Source", RowMesh(c.added), m_material);
        const bool merged = techart::MeshBatcher::Batch({}, full, *source->GetComponent<engine::MeshFilter>(),
                                                        0, m_parent->GetTransform());
        EXPECT_EQ(merged, c.fits) << c.added;
    }
    EXPECT_EQ(full.VCount(), techart::MeshBatcher::MaxVerticesCount);
}

TEST_F(MeshBatcherTest, PointsAndNormalsLandInTheParentsSpace) {
    // The parent's local +z points along world +x.
    m_parent->GetTransform().SetRotation(engine::Euler(0.0f, 90.0f, 0.0f));
    m_parent->GetTransform().SetPosition({0.0f, 5.0f, 0.0f});
    auto mesh = RowMesh(3);
    // The source is not rotated, so these normals point along world +x, which is +z for the turned
    // parent.
    mesh->SetNormals(std::vector<glm::vec3>(3, glm::vec3(1.0f, 0.0f, 0.0f)));
    engine::GameObject* source = MeshObject("Source", mesh, m_material);
    source->GetTransform().SetPosition({2.0f, 5.0f, 0.0f});
    techart::SimpleMesh merged;
    ASSERT_TRUE(techart::MeshBatcher::Batch({}, merged, *source->GetComponent<engine::MeshFilter>(), 0,
                                            m_parent->GetTransform()));
    EXPECT_NEAR(merged.Normals()[0].z, 1.0f, 1e-5f);
    EXPECT_NEAR(merged.Normals()[0].x, 0.0f, 1e-5f);
    // The source's origin is 2 along world +x from the parent: 2 along the parent's +z.
    EXPECT_NEAR(merged.Vertices()[0].z, 2.0f, 1e-5f);
    EXPECT_NEAR(merged.Vertices()[0].x, 0.0f, 1e-5f);
}

TEST_F(MeshBatcherTest, TextureSetsColoursAndPivotsGoToChannelsInOrder) {
    engine::GameObject* source = MeshObject("Source", RowMesh(3), m_material);
    source->GetTransform().SetPosition({1.0f, 2.0f, 3.0f});
    techart::BatchSettings settings;
    settings.UV0 = true;
    settings.UV1 = true;
    settings.Colors = true;
    settings.Pivots = {true, 2};
    techart::SimpleMesh merged;
    ASSERT_TRUE(techart::MeshBatcher::Batch(settings, merged, *source->GetComponent<engine::MeshFilter>(), 0,
                                            m_parent->GetTransform()));
    // Texture sets 0 and 1 and the pivots take one channel each; colours are kept apart and add
    // none.
    EXPECT_EQ(merged.ChannelCount(), 3);
    EXPECT_EQ(merged.GetUV(0)[1], glm::vec4(1.0f, 1.0f, 0.0f, 0.0f));
    // No texture set 1 and no colours on the source: zeros and white, one per vertex.
    EXPECT_EQ(merged.GetUV(1), std::vector<glm::vec4>(3, glm::vec4(0.0f)));
    EXPECT_EQ(merged.Colors(), std::vector<engine::Color>(3, engine::Color::White));
    // The pivot is the source's position, repeated for each vertex with w = 0. The parent is at
    // the origin here, so it equals the world position.
    EXPECT_EQ(merged.GetUV(2), std::vector<glm::vec4>(3, glm::vec4(1.0f, 2.0f, 3.0f, 0.0f)));

    // Channels that would skip one are refused before anything is merged.
    for (const techart::BatchSettings& bad : {techart::BatchSettings{false, false, true, {}},
                                              techart::BatchSettings{false, true, false, {true, 2}}}) {
        engine::LogCapture log;
        techart::SimpleMesh untouched;
        EXPECT_FALSE(techart::MeshBatcher::Batch(bad, untouched, *source->GetComponent<engine::MeshFilter>(),
                                                 0, m_parent->GetTransform()));
        EXPECT_EQ(untouched.VCount(), 0);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "MeshBatcher"));
    }
}

TEST_F(MeshBatcherTest, OutputsOpenAcrossTheVertexLimitAndALargeSourceIsSplit) {
    struct Case {
        std::vector<int> sources;
        std::vector<int> outputVertices;
    };
    // Two sources of 30000 share an output, and the third would bring it to 90000, so it opens a
    // new one. A source of exactly 65000 is not split. 140001 vertices become 64998 + 64998 +
    // 10005; the first part does not join the 100 already there, since 65098 is over the limit.
    const Case cases[] = {
        {{30000, 30000, 30000}, {60000, 30000}},
        {{65000}, {65000}},
        // Parts of whole triangles: 21666 of them make 64998 vertices.
        {{100, 140001}, {100, 64998, 64998, 10005}},
    };
    for (const Case& c : cases) {
        std::vector<techart::MeshFilterData> entries;
        for (const int vertices : c.sources) {
            engine::GameObject* source = MeshObject("Source", RowMesh(vertices), m_material);
            entries.push_back({source->GetComponent<engine::MeshFilter>(), 0});
        }
        techart::PatchMaterialBatcher batcher(m_parent->GetTransform(), m_material);
        batcher.Batch({}, entries, glm::vec3(1.0f, 0.0f, 0.0f), "7");
        std::vector<int> sizes;
        for (const techart::SimpleMesh& mesh : batcher.SimpleMeshes()) {
            sizes.push_back(mesh.VCount());
        }
        EXPECT_EQ(sizes, c.outputVertices);
        ASSERT_EQ(batcher.Filters().size(), c.outputVertices.size());
        // The number at the end counts outputs from 0, so the last one is the size minus one.
        EXPECT_EQ(batcher.Filters().back()->Name(), "patch-7-Stone-" + std::to_string(sizes.size() - 1));
        EXPECT_EQ(batcher.Filters().front()->SharedMesh()->Vertices().size(),
                  static_cast<std::size_t>(sizes.front()));
        // Sources are switched off once merged, or they would be drawn twice.
        for (const techart::MeshFilterData& entry : entries) {
            EXPECT_FALSE(entry.Filter->GetGameObject().ActiveSelf());
        }
        batcher.Dispose();
        // The sources have no parent, so the children counted here could only be outputs. They
        // must be gone before the next case uses the same parent.
        EXPECT_EQ(m_parent->GetTransform().ChildCount(), 0u);
    }
}

TEST_F(MeshBatcherTest, SplitKeepsWholeTrianglesAndTheirChannels) {
    const auto mesh = RowMesh(9);
    // A limit of 4 has room for one triangle of 3 vertices but not for two, so 9 vertices give 3
    // parts.
    const std::vector<engine::Mesh> parts = techart::MeshSplitter::Split(*mesh, 0, 4);
    ASSERT_EQ(parts.size(), 3u);
    for (const engine::Mesh& part : parts) {
        EXPECT_EQ(part.Vertices().size(), 3u);
        // Each part is numbered from 0 again, since the old indices would point past its 3
        // vertices.
        EXPECT_EQ(part.Triangles(0), (std::vector<std::uint32_t>{0, 1, 2}));
        EXPECT_EQ(part.Uvs(0).size(), 3u);
    }
    EXPECT_EQ(parts[2].Vertices()[0], mesh->Vertices()[6]);
    // The mesh has no submesh 3, and asking for it gives no parts.
    EXPECT_TRUE(techart::MeshSplitter::Split(*mesh, 3, 4).empty());
}

TEST_F(MeshBatcherTest, ObjectsMergeWithoutALimitIntoANewMesh) {
    std::vector<engine::GameObject*> objects;
    for (int i = 0; i < 3; ++i) {
        objects.push_back(MeshObject("Part", RowMesh(30000), m_material));
    }
    // An object without a MeshFilter has nothing to add and must be skipped.
    objects.push_back(engine::GameObject::Create("Empty"));
    techart::BatchSettings settings;
    settings.UV0 = true;
    const auto mesh = techart::MeshBatcher::Batch(objects, m_parent->GetTransform(), settings);
    EXPECT_EQ(mesh->name, "batched_mesh");
    EXPECT_EQ(mesh->Vertices().size(), 90000u);
    // Indices are shifted by the vertices already merged: the third object's last one is 60000 +
    // 29999 = 89999, above what 16 bits can hold.
    EXPECT_EQ(mesh->Triangles(0).back(), 89999u);
    EXPECT_EQ(mesh->Uvs(0).size(), 90000u);
}

TEST_F(MeshBatcherTest, UvAtlasCellsFollowTheObjectOrder) {
    std::vector<engine::GameObject*> objects;
    for (int i = 0; i < 5; ++i) {
        auto mesh = RowMesh(3);
        // With all coordinates at (1, 1), each object's vertices land on the far corner of its
        // atlas cell, which makes the cell easy to read off.
        mesh->SetUvs(0, std::vector<glm::vec4>(3, glm::vec4(1.0f, 1.0f, 0.0f, 0.0f)));
        objects.push_back(MeshObject("Part", mesh, m_material));
    }
    engine::Mesh atlas;
    techart::UVBatcher::Batch(atlas, objects, 0);
    ASSERT_EQ(atlas.Uvs(0).size(), 15u);
    // Five objects: three columns, two rows; object 4 sits in column 1 of row 1.
    EXPECT_NEAR(atlas.Uvs(0)[12].x, 2.0f / 3.0f, 1e-6f);
    EXPECT_NEAR(atlas.Uvs(0)[12].y, 1.0f, 1e-6f);
    EXPECT_NEAR(atlas.Uvs(0)[0].x, 1.0f / 3.0f, 1e-6f);
    EXPECT_NEAR(atlas.Uvs(0)[0].y, 0.5f, 1e-6f);
    techart::UVBatcher::Batch(atlas, {}, 0);
    // An empty list has no grid to lay out and leaves the coordinates of the earlier call
    // untouched.
    EXPECT_EQ(atlas.Uvs(0).size(), 15u);
}

} // namespace
