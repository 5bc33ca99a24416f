/*
 * Checks that the project's layer names get slots in the engine's layer table and that the index
 * getters follow that table. The table is shared by the whole process, so the test resets it
 * before and after.
 */
#include "framework/utils/Layers.h"
#include "engine/core/Layers.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

namespace {

TEST(LayersTest, TheProjectsLayersAreNamedOnceAndALookupBeforeThatDoesNotStick) {
    engine::Log::SetConsoleEnabled(false);
    engine::Layers::ResetToBuiltIn();
    // A getter that remembered this first -1 would fail the comparison with "UI3D" further down.
    EXPECT_EQ(framework::Layers::UI3D_INDEX(), -1) << "not defined yet";
    framework::Layers::DefineProjectLayers();
    // Called twice on purpose: a repeated definition must leave the lookups working.
    framework::Layers::DefineProjectLayers();
    for (const char* name : {"UI3D", "Bomb", "FlyItem", "Hourglass", "HourglassBall", "Voxel",
                             "DamagingObject", "TrajectoryLine", "Dummy"}) {
        // Project layers start at 8, clear of built-in ones such as Default at 0 and UI at 5.
        EXPECT_GE(engine::Layers::NameToLayer(name), 8) << name;
    }
    EXPECT_EQ(framework::Layers::UI3D_INDEX(), engine::Layers::NameToLayer("UI3D"));
    EXPECT_EQ(framework::Layers::BOMB_INDEX(), engine::Layers::NameToLayer("Bomb"));
    EXPECT_EQ(framework::Layers::FLY_ITEM_INDEX(), engine::Layers::NameToLayer("FlyItem"));
    EXPECT_EQ(framework::Layers::HOURGLASS_INDEX(), engine::Layers::NameToLayer("Hourglass"));
    EXPECT_EQ(framework::Layers::HOURGLASS_BALL_INDEX(), engine::Layers::NameToLayer("HourglassBall"));
    EXPECT_EQ(framework::Layers::UI_INDEX(), 5);
    EXPECT_EQ(framework::Layers::DEFAULT_INDEX(), 0);
    engine::Layers::ResetToBuiltIn();
}

} // namespace
