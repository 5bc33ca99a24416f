/*
 * Checks the layer table: names to indices and back, masks, refused definitions, and setting a
 * layer on a whole object tree. The table is static state shared by the process, so the fixture
 * resets it before and after each test.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/log/Log.h"

using namespace engine;

namespace {

class LayersTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Resetting first matters because Define refuses a name that is already taken.
        Layers::ResetToBuiltIn();
        // The game's own layers, as it defines them at start-up.
        Layers::Define(8, "Voxel");
        Layers::Define(9, "DamagingObject");
        Layers::Define(10, "UI3D");
        Layers::Define(11, "TrajectoryLine");
    }
    void TearDown() override { Layers::ResetToBuiltIn(); }
};

TEST_F(LayersTest, NamesMapToIndicesBothWays) {
    const struct {
        const char* name;
        int layer;
    } cases[] = {{"Default", 0}, {"Ignore Raycast", 2}, {"UI", 5}, {"Voxel", 8}, {"DamagingObject", 9},
                 {"UI3D", 10},   {"TrajectoryLine", 11}};
    for (const auto& c : cases) {
        EXPECT_EQ(Layers::NameToLayer(c.name), c.layer) << c.name;
        EXPECT_EQ(Layers::LayerToName(c.layer), c.name);
    }
    EXPECT_EQ(Layers::NameToLayer("Nope"), -1);
    EXPECT_EQ(Layers::NameToLayer(""), -1);
    // 31 is a valid index without a name and 32 is out of range; both read as an empty string.
    EXPECT_EQ(Layers::LayerToName(31), "");
    EXPECT_EQ(Layers::LayerToName(32), "");
    // An unknown name adds no bit: UI gives 32 and Voxel 256, so the mask is 288.
    EXPECT_EQ(Layers::GetMask({"UI", "Voxel", "Nope"}), (1u << 5) | (1u << 8));
}

TEST_F(LayersTest, DefineRefusesEngineLayersRangeAndDuplicateNames) {
    const LogCapture log;
    // One refusal per rule, each logging one error: a layer of the engine, an index above 31, an
    // empty name, and a name already held by layer 8.
    EXPECT_FALSE(Layers::Define(5, "Mine"));
    EXPECT_FALSE(Layers::Define(32, "Mine"));
    EXPECT_FALSE(Layers::Define(12, ""));
    EXPECT_FALSE(Layers::Define(12, "Voxel"));
    EXPECT_EQ(log.Count(LogLevel::Error), 4u);
    EXPECT_EQ(Layers::LayerToName(5), "UI");
}

TEST_F(LayersTest, SetLayerRecursivelyReachesInactiveDescendants) {
    const Engine engine;
    GameObject* root = GameObject::Create("Root");
    GameObject* hidden = GameObject::Create("Hidden", &root->GetTransform());
    // Deep hangs below an inactive object, so the walk has to pass through Hidden to reach it.
    hidden->SetActive(false);
    GameObject* deep = GameObject::Create("Deep", &hidden->GetTransform());
    root->SetLayerRecursively(Layers::NameToLayer("UI3D"));
    EXPECT_EQ(root->Layer(), 10);
    EXPECT_EQ(hidden->Layer(), 10);
    EXPECT_EQ(deep->Layer(), 10);

    const LogCapture log;
    // -1 is what NameToLayer returns for an unknown name; the refused call leaves layer 10 in
    // place.
    root->SetLayer(-1);
    EXPECT_EQ(root->Layer(), 10);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "outside 0..31"));
}

} // namespace
