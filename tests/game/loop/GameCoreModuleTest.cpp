/*
 * Checks what the core module tells others about the level: its sub-level id, the default
 * analytics parameters and the signal sent at the level's end.
 */
#include "tests/support/game/LoopWorld.h"

#include <gtest/gtest.h>

namespace {

using game::testing::LoopWorld;

TEST(GameCoreModuleTest, TheSubLevelIdFollowsTheLevelBeingPlayedOrJustCompleted) {
    LoopWorld world({{"a"}, {"b1", "b2", "b3"}});
    framework::UserModel& profile = world.Profile();
    struct Case {
        int number;
        int index;
        int subLevel;
        const char* expected;
    };
    // Playing; all played (index not yet moved); completed (index moved on); a bad sub-level index.
    const Case cases[] = {{2, 1, 1, "b2"}, {2, 1, 3, "b3"}, {2, 2, 0, "b3"}, {2, 1, -4, "b1"}};
    // A number equal to index + 1 means the level is still being played; number 2 with index 2
    // means it was just completed, so its last sub-level counts. Out-of-range sub-levels are
    // clamped: 3 gives "b3" and -4 gives "b1".
    for (const Case& c : cases) {
        profile.CurrentLevelNumber = c.number;
        profile.CurrentLevelIndex.SetValue(c.index);
        profile.CurrentSubLevel.SetValue(c.subLevel);
        EXPECT_EQ(world.module->GetSublevelId(), c.expected) << c.index << "/" << c.subLevel;
    }
}

TEST(GameCoreModuleTest, DefaultParametersAreAddedToANewMapOrOverwriteTheGivenOnes) {
    LoopWorld world({{"a"}});
    world.data.LoadAll();
    world.data.GetUser()->SetCoinsCount(25);
    const framework::AnalyticsParameters fresh = world.module->DefaultParameters(std::nullopt);
    EXPECT_EQ(fresh.Size(), 3u);
    EXPECT_EQ(std::get<int>(*fresh.Find("level_number")), 1);
    EXPECT_EQ(std::get<std::string>(*fresh.Find("sublevel_id")), "a");
    // "coins" is given a wrong value on purpose and has to come back as the profile's 25, while
    // "mine" is not a default and has to survive.
    framework::AnalyticsParameters given;
    given.Set("coins", 1.0);
    given.Set("mine", true);
    const framework::AnalyticsParameters filled = world.module->DefaultParameters(given);
    EXPECT_DOUBLE_EQ(std::get<double>(*filled.Find("coins")), 25.0);
    EXPECT_TRUE(filled.Contains("mine"));
}

TEST(GameCoreModuleTest, TheLevelEndFiresTheOutcomeForOthersToFill) {
    LoopWorld world({{"a"}, {"b"}});
    world.ads->showInterstitials = false;
    std::vector<bool> heard;
    // The subscriber adds widget arguments to the session it is handed, and they are found in
    // LastSessionData afterwards, so both are the same data.
    world.signals->Subscribe<game::SessionArgsSignal>([&heard](const game::SessionArgsSignal& session) {
        heard.push_back(session->IsWin);
        session->GetOrCreateWidgetArgs<game::MenuPanelData>();
    });
    world.Frames(5);
    world.hub->OnLevelComplete();
    world.Frames(4);
    EXPECT_EQ(heard, std::vector<bool>{true});
    EXPECT_EQ(world.gameCore->LastSessionData()->WidgetArgs().size(), 1u);
    world.hub->OnLevelRestart();
    world.Frames(3);
    EXPECT_TRUE(world.gameCore->LastSessionData()->WidgetArgs().empty()) << "the next level start clears it";
}

} // namespace
