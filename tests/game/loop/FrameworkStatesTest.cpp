/*
 * Runs the game loop with the framework's own states in place of the custom ones, and checks that
 * a state is initialised once. Commands go in through the hub, a few frames let the state machine
 * follow, and the results are read from the machine's parameters, the profile and the analytics.
 */
#include "tests/support/game/LoopWorld.h"

#include "game/loop/GameStateConstants.h"

#include <gtest/gtest.h>

namespace {

using game::testing::LoopWorld;

/// The content's graph carrying the framework's states.
LoopWorld::Replacements FrameworkStates() {
    // The first name of a pair is the state in the graph and the second the one put in its place.
    // The fail state is replaced by a probe class, the others by the plain framework states.
    return {{"CustomLoadingState", "LoadingState"},
            {"CustomMenuState", "MenuState"},
            {"CustomLevelStartState", "LevelStartState"},
            {"CustomSubLevelStartState", "SubLevelStartState"},
            {"CustomSubLevelCompleteState", "SubLevelCompleteState"},
            {"CustomLevelCompleteState", "LevelCompleteState"},
            {"CustomLevelFailState", "ProbeFrameworkFailState"}};
}

TEST(FrameworkStatesTest, WithTheMenuOffAndNoPreloadTheLoopRunsStraightIntoTheLevel) {
    LoopWorld world({{"a", "b", "c"}}, FrameworkStates());
    world.config->ShowMenu = false;
    world.Profile().CurrentLevelIndex.SetValue(0);
    world.Frames(5);
    EXPECT_EQ(world.State(), "SubLevelStart");
    EXPECT_EQ(world.machine->GetInteger(game::GameStateConstants::Parameters::SubLevels), 3);
    // One win for each sub-level takes the machine's counter from 3 to 0, and the last one also
    // moves the profile to level index 1.
    for (int i = 0; i < 3; ++i) {
        world.hub->OnLevelComplete();
        world.Frames(3);
    }
    EXPECT_EQ(world.State(), "Menu") << "no result screen in this world: the menu follows";
    EXPECT_EQ(world.machine->GetInteger(game::GameStateConstants::Parameters::SubLevels), 0);
    EXPECT_EQ(world.Profile().CurrentLevelIndex.Value(), 1);
}

TEST(FrameworkStatesTest, TheFailStateReportsTheLastRestartOrCountsOneDown) {
    // With 0 restarts the failure is final: one event is sent and the counter stays at 0. With 2
    // the counter drops to 1 and no event is sent.
    for (const int restarts : {0, 2}) {
        LoopWorld world({{"a"}}, FrameworkStates());
        world.config->Restarts = restarts;
        world.config->ShowMenu = false;
        world.Frames(5);
        // Throws away the events of the start, so that the count below covers the failure alone.
        world.analytics->Take();
        world.hub->OnLevelFail();
        world.Frames(2);
        ASSERT_EQ(world.State(), "LevelFail");
        EXPECT_EQ(world.gameCore->LastSessionData()->RestartsCount, restarts);
        EXPECT_EQ(world.machine->GetInteger(game::GameStateConstants::Parameters::Restarts),
                  restarts == 0 ? 0 : restarts - 1);
        const std::vector<std::string> events = world.analytics->Take();
        EXPECT_EQ(events.size(), restarts == 0 ? 1u : 0u);
    }
}

TEST(FrameworkStatesTest, ASecondEntryDoesNotInitialiseAgain) {
    LoopWorld world({{"a"}});
    world.ads->showInterstitials = false;
    world.Frames(5);
    // Kept to compare addresses: after the failure and the restart the hub must hold this same
    // state object, still initialised.
    game::BaseGameState* subLevelStart = world.hub->CurrentState();
    ASSERT_NE(subLevelStart, nullptr);
    world.hub->OnLevelFail();
    world.Frames(2);
    world.hub->OnLevelRestart();
    world.Frames(2);
    EXPECT_EQ(world.hub->CurrentState(), subLevelStart);
    EXPECT_TRUE(subLevelStart->IsInit());
    EXPECT_TRUE(subLevelStart->IsOnState());
    EXPECT_EQ(world.hub->PreviewState()->ClassName(), "ProbeLevelFailState");
}

} // namespace
