/*
 * Checks batching of the objects in a box that is divided into cells: sources sharing a cell and a
 * material end up in one patch mesh. Each test places sources under the area object, calls Batch,
 * then looks at the patches and at which sources were switched off. Dispose undoes a batch by
 * removing the patches and switching the sources on again.
 */
#include "techart/mesh/AreaBatcher.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "tests/techart/mesh/MeshFixtures.h"

namespace {

using techartfixtures::MeshObject;
using techartfixtures::NamedMaterial;
using techartfixtures::RowMesh;

class AreaBatcherTest : public ::testing::Test {
protected:
    AreaBatcherTest() {
        engine::Log::SetConsoleEnabled(false);
        // The box is 4 long in x and cut in two, so cell 0 covers x from -2 to 0 and cell 1 from 0
        // to 2, with centres at -1 and 1.
        m_batcher->SetArea(glm::vec3(0.0f), glm::vec3(4.0f, 2.0f, 2.0f), glm::ivec3(2, 1, 1));
    }

    // The position is set in world space after parenting. The mesh is 2 long in x, so a source at
    // -1 reaches into cell 1; it still counts for cell 0 alone, since its position decides and not
    // its extent.
    engine::GameObject* Source(const std::string& name, float x,
                               const std::shared_ptr<engine::Material>& material) {
        engine::GameObject* object = MeshObject(name, RowMesh(3), material, &m_area->GetTransform());
        object->GetTransform().SetPosition({x, 0.0f, 0.0f});
        return object;
    }

    engine::Engine m_engine;
    engine::GameObject* m_area = engine::GameObject::Create("Area");
    techart::AreaBatcher* m_batcher = m_area->AddComponent<techart::AreaBatcher>();
    std::shared_ptr<engine::Material> m_stone = NamedMaterial("Stone");
    std::shared_ptr<engine::Material> m_grass = NamedMaterial("Grass");
};

TEST_F(AreaBatcherTest, CellsByIndexAndOutputsPerMaterial) {
    engine::GameObject* left = Source("Left", -1.0f, m_stone);
    engine::GameObject* right = Source("Right", 1.5f, m_stone);
    Source("RightGrass", 1.0f, m_grass);
    m_batcher->Batch();
    ASSERT_EQ(m_batcher->Cells().size(), 2u);
    EXPECT_EQ(m_batcher->Cells()[0].Name(), "0");
    EXPECT_EQ(m_batcher->Cells()[1].Name(), "1");
    EXPECT_EQ(m_batcher->Cells()[1].Bounds().Center(), glm::vec3(1.0f, 0.0f, 0.0f));
    std::vector<std::string> names;
    for (const auto& filter : m_batcher->Patches()) {
        names.push_back(filter->Name());
    }
    // Names are built from the cell index, the material name and a running number for that pair.
    EXPECT_EQ(names, (std::vector<std::string>{"patch-0-Stone-0", "patch-1-Stone-0", "patch-1-Grass-0"}));
    EXPECT_TRUE(m_batcher->Batched());
    EXPECT_FALSE(left->ActiveSelf());
    EXPECT_FALSE(right->ActiveSelf());
    // The outputs sit at their cell's centre and keep the sources where they were.
    const engine::MeshFilter& cell1 = *m_batcher->Patches()[1];
    EXPECT_EQ(cell1.GetTransform().Position(), glm::vec3(1.0f, 0.0f, 0.0f));
    // The source stands at 1.5 and its first vertex at its own origin, so relative to the cell
    // centre this is 1.5 - 1 = 0.5.
    EXPECT_NEAR(cell1.SharedMesh()->Vertices()[0].x, 0.5f, 1e-5f);
}

TEST_F(AreaBatcherTest, BatchingAgainRebuildsAndDisposeBringsTheSourcesBack) {
    engine::GameObject* source = Source("Source", -1.0f, m_stone);
    m_batcher->Batch();
    // The first batch has switched the source off, yet the second must still pick it up and must
    // not leave a second patch beside the new one.
    m_batcher->Batch();
    EXPECT_EQ(m_batcher->Patches().size(), 1u);
    m_batcher->Dispose();
    EXPECT_FALSE(m_batcher->Batched());
    EXPECT_TRUE(source->ActiveSelf());
    // The root object stays in place for later batches; just its children go.
    EXPECT_EQ(m_area->GetTransform().Find("PatchesRoot")->ChildCount(), 0u);
}

TEST_F(AreaBatcherTest, ASlotWithoutMaterialIsReportedAndItsObjectStays) {
    engine::GameObject* bare = Source("Bare", -1.0f, nullptr);
    engine::LogCapture log;
    m_batcher->Batch();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "GameObject Bare has no material!"));
    EXPECT_TRUE(bare->ActiveSelf());
    EXPECT_FALSE(m_batcher->Batched());
}

TEST_F(AreaBatcherTest, AnObjectOnASharedFaceJoinsBothCells) {
    // x = 0 belongs to both cells, so one source yields a patch in each.
    Source("Middle", 0.0f, m_stone);
    m_batcher->Batch();
    EXPECT_EQ(m_batcher->Patches().size(), 2u);
}

} // namespace
