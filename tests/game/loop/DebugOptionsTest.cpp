/*
 * Drives the debug options and the check of the level catalogue against a LoopWorld. The options
 * write to the profile and hub that the game loop uses, so their effects are read there. The check
 * runs over several frames: CheckLevelsResources starts it, engine steps and asset polls carry it
 * on until IsChecking turns false, and its result is read from the log.
 */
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
    // The option counts levels from 1 and the profile from 0, so 5 is stored as index 4.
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

TEST(DebugOptionsTest, TheLevelCheckNamesEverySubLevelTheCatalogueLacksAndPutsTheHandlerBack) {
    engine::LogCapture log;
    LoopWorld world(std::vector<std::vector<std::string>>{{"a", "b"}, {"c"}});
    auto catalogue = std::make_shared<game::LevelsConfigAssets>();
    // Levels and LevelInfos are matched by position, so the second reference belongs to "c". The
    // sub-level "b" is in the level order but has no entry here, which gives the first check two
    // different errors to report.
    catalogue->Levels = {engine::AssetReference("Configs/Game/LevelsConfig"), engine::AssetReference("")};
    catalogue->LevelInfos = {{"a", true}, {"c", true}};
    world.config->SetLevelsConfigAssets(catalogue);
    const auto assets = std::make_shared<engine::AssetDatabase>(BLOCKBOUT_CONTENT_DIR);
    std::vector<std::string> ownFailures;
    // Stands for a handler that was set before the check. The list shows which failures reach it:
    // none while a check runs, and one once the check has given the place back.
    assets->SetExceptionHandler([&](const engine::AssetOperationHandle&, const std::string& reason) {
        ownFailures.push_back(reason);
    });
    world.container->Bind<engine::AssetDatabase>().FromInstance(assets);
    game::CustomDebugGame debug;
    debug.Inject(*world.container);
    EXPECT_EQ(debug.SubLevelIds(), "a\n\rb");
    const auto check = [&] {
        debug.CheckLevelsResources();
        // Ten rounds are the limit, so a check that does not end fails the test instead of
        // blocking it.
        for (int frame = 0; frame < 10 && debug.IsChecking(); ++frame) {
            world.engine.Step();
            assets->Poll();
        }
        EXPECT_FALSE(debug.IsChecking());
    };
    check();
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error,
                     "ERROR: CheckLevelsResources: errorLevels=<color=#ffff00>[b[ec:levels does not contain "
                     "this sublevel!], c[ec:RuntimeKey Is not Valid]]</color>"));

    // A key the asset system cannot answer for is reported through the check's own handler.
    catalogue->Levels[1] = engine::AssetReference("Levels/Missing");
    // An entry for "b" with a reference of its own clears the first error, which leaves the
    // missing asset of "c" to be reported.
    catalogue->LevelInfos.push_back({"b", true});
    catalogue->Levels.push_back(engine::AssetReference("Configs/Game/LevelsConfig"));
    check();
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error,
                     "<color=#ff00ff>c</color>[ec:no asset at 'Levels/Missing' in catalog.json, so it has no "
                     "download size]"));
    EXPECT_TRUE(ownFailures.empty()) << "the check's failures are its own";

    catalogue->Levels[1] = engine::AssetReference("Configs/Game/LevelsConfig");
    check();
    EXPECT_TRUE(log.Contains("<color=#00ff00>levels_config is GOOD!</color>"));

    // A check dropped half-way, with its owner, puts the handler back too.
    {
        game::CustomDebugGame dropped;
        dropped.Inject(*world.container);
        dropped.CheckLevelsResources();
        world.engine.Step();
        ASSERT_TRUE(dropped.IsChecking());
    }
    // The owner is gone by now. Polling and stepping let an operation it had started come to its
    // end without it.
    assets->Poll();
    world.engine.Step();

    // The handler found before the checks is back.
    assets->GetDownloadSizeAsync("Levels/Missing");
    assets->Poll();
    EXPECT_EQ(ownFailures.size(), 1u);

    // Inject is left out here, so the check finds no config and logs that.
    game::CustomDebugGame unconfigured;
    unconfigured.CheckLevelsResources();
    EXPECT_TRUE(log.Contains("ERROR: CustomDebugGame -> GameCoreConfig is NULL!"));
}

} // namespace
