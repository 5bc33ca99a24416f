#include "tests/support/game/LoopWorld.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/debug/DebugOption.h"
#include "engine/debug/DebugOptionContainer.h"
#include "engine/log/Log.h"
#include "game/levels/LevelsConfigAssets.h"
#include "game/loop/CustomDebugGame.h"
#include "game/loop/DebugGame.h"

#include <gtest/gtest.h>

namespace {

using game::testing::LoopWorld;

TEST(DebugOptionsTest, TheLevelNumberMovesTheIndexAndTheButtonsReachTheHub) {
    LoopWorld world({{"a"}, {"b"}, {"c"}, {"d"}, {"e"}});
    game::DebugGame debug;
    debug.Inject(*world.container);
    const auto options = debug.Options();
    options->Find("LevelNumber")->SetValue(5);
    EXPECT_EQ(world.Profile().CurrentLevelIndex.Value(), 4);
    EXPECT_EQ(std::get<std::string>(options->Find("LevelId")->Value()), "level_5");

    std::vector<std::string> heard;
    world.hub->OnLevelCompleteEvent().Add([&] { heard.push_back("complete"); });
    world.hub->OnLevelFailEvent().Add([&] { heard.push_back("fail"); });
    world.hub->OnLevelRestartEvent().Add([&] { heard.push_back("restart"); });
    for (const char* button : {"CompleteLevel", "FailLevel", "RestartLevel"}) {
        options->Find(button)->Press();
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"complete", "fail", "restart"}));
}

TEST(DebugOptionsTest, TheLevelCheckNamesEverySubLevelTheCatalogueLacks) {
    engine::LogCapture log;
    LoopWorld world(std::vector<std::vector<std::string>>{{"a", "b"}, {"c"}});
    auto catalogue = std::make_shared<game::LevelsConfigAssets>();
    catalogue->Levels = {engine::AssetReference("Levels/A"), engine::AssetReference("")};
    catalogue->LevelInfos = {{"a", true}, {"c", true}};
    world.config->SetLevelsConfigAssets(catalogue);
    game::CustomDebugGame debug;
    debug.Inject(*world.container);
    EXPECT_EQ(debug.SubLevelIds(), "a\n\rb");
    debug.CheckLevelsResources();
    for (int frame = 0; frame < 5 && debug.IsChecking(); ++frame) {
        world.engine.Step();
    }
    EXPECT_FALSE(debug.IsChecking());
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error,
                     "ERROR: CheckLevelsResources: errorLevels=<color=#ffff00>[b[ec:levels does not contain "
                     "this sublevel!], c[ec:RuntimeKey Is not Valid]]</color>"));

    catalogue->Levels[1] = engine::AssetReference("Levels/C");
    catalogue->LevelInfos.push_back({"b", true});
    catalogue->Levels.push_back(engine::AssetReference("Levels/B"));
    debug.CheckLevelsResources();
    for (int frame = 0; frame < 5 && debug.IsChecking(); ++frame) {
        world.engine.Step();
    }
    EXPECT_TRUE(log.Contains("<color=#00ff00>levels_config is GOOD!</color>"));

    game::CustomDebugGame unconfigured;
    unconfigured.CheckLevelsResources();
    EXPECT_TRUE(log.Contains("ERROR: CustomDebugGame -> GameCoreConfig is NULL!"));
}

} // namespace
