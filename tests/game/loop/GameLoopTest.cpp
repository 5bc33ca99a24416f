/*
 * Plays the whole loop of menu, levels, results and adverts in a LoopWorld. A test reports an
 * outcome through the hub, runs frames so that the state machine can react, and then compares the
 * state name, the profile, its saved form, the advert requests and the analytics. Where an
 * interstitial is shown, the loop stands still until the test closes it, so Close comes before the
 * next frames. Switching interstitials off removes that wait.
 */
#include "tests/support/game/LoopWorld.h"

#include "engine/log/Log.h"
#include "framework/gamedata/GameDataModel.h"
#include "game/loop/GameStateConstants.h"

#include <gtest/gtest.h>

namespace {

using game::testing::LoopWorld;

/// A returning player (level index 1) with a three-sub-level second level, at the start of that level.
struct ThreeSubLevels : LoopWorld {
    ThreeSubLevels() : LoopWorld({{"a"}, {"b1", "b2", "b3"}, {"c"}}) {
        // As a fight level sets it when it starts.
        data.GetGameData()->IsFinalFailed = false;
        // The level is set before ShowLevel and the first frames, so the loop starts from it.
        // Index 1 and number 2 mean the same level, one counted from 0 and the other from 1.
        Profile().CurrentLevelIndex.SetValue(1);
        Profile().CurrentLevelNumber = 2;
        ShowLevel();
        Frames();
    }
    int SubLevels() const { return machine->GetInteger(game::GameStateConstants::Parameters::SubLevels); }
    int Restarts() const { return machine->GetInteger(game::GameStateConstants::Parameters::Restarts); }
    /// Leaves the menu for the level.
    void Start() {
        hub->OnStateComplete();
        Frames();
    }
};

TEST(GameLoopTest, AWholeLevelWithARestartAndAReplayKeepsTheProfileAndReportsEachStep) {
    ThreeSubLevels world;
    EXPECT_EQ(world.State(), "Menu");
    EXPECT_TRUE(world.data.GetGameData()->IsFirstSublevelRun);
    EXPECT_EQ(world.ads->timerClears, 1);
    world.Start();
    EXPECT_EQ(world.State(), "SubLevelStart");
    // Both numbers are parameters of the state machine that count down: three sub-levels still to
    // play and one restart left.
    EXPECT_EQ(world.SubLevels(), 3);
    EXPECT_EQ(world.Restarts(), 1);
    EXPECT_EQ(world.Saved()["CurrentLevelNumber"], 2);
    EXPECT_EQ(world.Saved()["AttemptsLevel"], 1);
    EXPECT_EQ(world.Saved()["AttemptsCount"], 1);
    // Take hands over the events gathered so far and starts afresh, so a later call sees just what
    // came after this one.
    EXPECT_EQ(
        world.analytics->Take(),
        (std::vector<std::string>{
            "game_complete_load (\"level_number\": \"2\", \"sublevel_id\": \"b1\", \"coins\": \"0\")",
            "game_start_level (\"sublevel_number\": \"1\", \"level_number\": \"2\", \"sublevel_id\": \"b1\", "
            "\"coins\": \"0\")",
            "game_start_sublevel (\"sublevel_number\": \"1\", \"level_number\": \"2\", \"sublevel_id\": "
            "\"b1\", "
            "\"coins\": \"0\")"}));

    // The first sub-level is won: an interstitial shows between sub-levels and the next one waits for it.
    world.hub->OnLevelComplete();
    world.Frames();
    EXPECT_EQ(world.State(), "SubLevelComplete");
    EXPECT_EQ(world.ads->placements, std::vector<std::string>{"after_sublevel_completed"});
    // Closing the interstitial is what lets the loop go on. The listener count of 0 further down
    // shows that the state has also stopped listening to the adverts.
    world.ads->Close();
    world.Frames();
    EXPECT_EQ(world.State(), "SubLevelStart");
    EXPECT_EQ(world.Profile().CurrentSubLevel.Value(), 1);
    EXPECT_EQ(world.SubLevels(), 2);
    EXPECT_EQ(world.ads->Listeners(), 0u);

    // The second is lost with a restart left: the outcome says so and the replay is counted.
    world.hub->OnLevelFail();
    world.Frames();
    EXPECT_EQ(world.State(), "LevelFail");
    EXPECT_FALSE(world.gameCore->LastSessionData()->IsWin);
    // The session keeps the restarts that were left at the moment of failing, 1, while the
    // machine's parameter is already down to 0.
    EXPECT_EQ(world.gameCore->LastSessionData()->RestartsCount, 1);
    EXPECT_EQ(world.Restarts(), 0);
    world.hub->OnLevelRestart();
    world.Frames();
    EXPECT_EQ(world.State(), "SubLevelStart");
    EXPECT_EQ(world.Profile().CurrentSubLevel.Value(), 1) << "the same sub-level again";
    EXPECT_EQ(world.Saved()["AttemptsCount"], 2);

    world.analytics->Take();
    // Wins the second and the third sub-level. Close is needed once, because the last win ends the
    // level without an interstitial.
    world.hub->OnLevelComplete();
    world.Frames();
    world.ads->Close();
    world.Frames();
    world.hub->OnLevelComplete();
    world.Frames(4);
    EXPECT_EQ(world.State(), "LevelComplete");
    EXPECT_EQ(world.ads->placements.size(), 2u) << "none after the last sub-level";
    EXPECT_TRUE(world.gameCore->LastSessionData()->IsWin);
    // Completing the level has moved the saved index from 1 to 2 and put the sub-level back to 0
    // while the result screen is still up.
    EXPECT_EQ(world.Saved()["CurrentLevelIndex"]["Value"], 2);
    EXPECT_EQ(world.Saved()["CurrentSubLevel"]["Value"], 0);
    const std::vector<std::string> events = world.analytics->Take();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back(),
              "game_complete_level (\"sublevel_number\": \"3\", \"attempts_count\": \"2\", \"level_number\": "
              "\"2\", \"sublevel_id\": \"b3\", \"coins\": \"0\")")
        << "the completed level's last sub-level, though the index has moved on";

    // The result screen's replay steps back and counts a first attempt.
    world.hub->OnLevelRestart();
    world.Frames();
    EXPECT_EQ(world.State(), "SubLevelStart");
    EXPECT_EQ(world.Profile().CurrentLevelIndex.Value(), 1);
    EXPECT_EQ(world.Saved()["AttemptsCount"], 1);
    EXPECT_EQ(world.Saved()["AttemptsLevel"], 1);
    // Three again: the replay covers the whole level and not just the sub-level won last.
    EXPECT_EQ(world.SubLevels(), 3);
}

TEST(GameLoopTest, TheWayBackToTheMenuMutesWhileTheInterstitialShowsAndSetsTheMenuOnce) {
    ThreeSubLevels world;
    // Level index 2 has a single sub-level, so one win leads straight to the result screen.
    world.Profile().CurrentLevelIndex.SetValue(2);
    world.Start();
    // A value other than 1 shows that the earlier volume is restored and not simply full volume.
    world.mixer->SetListenerVolume(0.8f);
    world.hub->OnLevelComplete();
    world.Frames(4);
    ASSERT_EQ(world.State(), "LevelComplete");

    // Two requests in a row are the point here. If the second one stored the volume as well, it
    // would store the muted 0, and the sound would stay off after the interstitial closes.
    world.hub->OnReturnToMenu();
    world.hub->OnReturnToMenu();
    EXPECT_FLOAT_EQ(world.mixer->ListenerVolume(), 0.0f);
    EXPECT_EQ(world.ads->placements.back(), "after_result_screen");
    const std::size_t asked = world.ads->placements.size();
    world.Frames();
    EXPECT_EQ(world.State(), "LevelComplete") << "waits for the interstitial";
    world.ads->Close();
    EXPECT_FLOAT_EQ(world.mixer->ListenerVolume(), 0.8f) << "the volume before the first request";
    EXPECT_EQ(world.ads->placements.size(), asked) << "the second request is ignored";
    world.Frames();
    EXPECT_EQ(world.State(), "Menu");
    EXPECT_EQ(world.ads->Listeners(), 0u);

    // A failed level: "game_fail_level" and its interstitial once, however often the menu is asked for.
    world.Start();
    world.hub->OnLevelFail();
    world.Frames();
    world.analytics->Take();
    world.hub->OnReturnToMenu();
    world.hub->OnReturnToMenu();
    world.ads->Close();
    world.Frames();
    EXPECT_EQ(world.State(), "Menu");
    EXPECT_EQ(world.ads->placements.back(), "after_level_failed");
    EXPECT_EQ(world.ads->placements.size(), asked + 1);
    // The win above moved the index to 3. With three levels the order wraps round to the first,
    // hence sub-level "a" under level number 4.
    EXPECT_EQ(world.analytics->Take(),
              std::vector<std::string>{"game_fail_level (\"attempts_count\": \"1\", \"level_number\": \"4\", "
                                       "\"sublevel_id\": \"a\", \"coins\": \"0\")"});
    EXPECT_FLOAT_EQ(world.mixer->ListenerVolume(), 0.8f);
}

// The two runs reach the menu by different ways: in the first an interstitial is asked for but
// none is shown, in the second the bonus level skips the request. In both the volume has to end at
// 1, so nothing stays muted.
TEST(GameLoopTest, WithoutAnInterstitialOrAfterABonusLevelTheMenuComesAtOnce) {
    for (const bool bonus : {false, true}) {
        ThreeSubLevels world;
        world.ads->showInterstitials = false;
        world.level->bonus = bonus;
        world.Profile().CurrentLevelIndex.SetValue(2);
        world.Start();
        world.hub->OnLevelComplete();
        world.Frames(4);
        // Drops the requests made before the return, so the count below is that of the way back
        // alone.
        world.ads->placements.clear();
        world.hub->OnReturnToMenu();
        world.Frames();
        EXPECT_EQ(world.State(), "Menu");
        EXPECT_EQ(world.ads->Listeners(), 0u);
        EXPECT_EQ(world.ads->placements.size(), bonus ? 0u : 1u);
        EXPECT_FLOAT_EQ(world.mixer->ListenerVolume(), 1.0f);
    }
}

// The three reports arrive before a frame has run, so the machine is still in the same state for
// the second and third. The first one decides: the sub-level goes from 0 to 1 and the remaining
// count from 3 to 2, and the late failure is dropped as well.
TEST(GameLoopTest, TwoCompletionReportsInOneSubLevelAdvanceOnce) {
    ThreeSubLevels world;
    world.ads->showInterstitials = false;
    world.Start();
    world.hub->OnLevelComplete();
    world.hub->OnLevelComplete();
    world.hub->OnLevelFail();
    world.Frames();
    EXPECT_EQ(world.State(), "SubLevelStart");
    EXPECT_EQ(world.Profile().CurrentSubLevel.Value(), 1);
    EXPECT_EQ(world.SubLevels(), 2);
}

// The profile is left untouched, which makes the player a new one. The loop reaches the level by
// itself, without the OnStateComplete call that ThreeSubLevels::Start needs to leave the menu.
TEST(GameLoopTest, ANewPlayerSkipsTheHomePanel) {
    LoopWorld world({{"a"}, {"b"}});
    world.Frames(5);
    EXPECT_EQ(world.State(), "SubLevelStart");
    EXPECT_FALSE(world.data.GetGameData()->IsFirstSublevelRun);
    EXPECT_EQ(world.Profile().CurrentLevelNumber, 1);
}

TEST(GameLoopTest, WithoutAResultScreenAFinishedLevelReturnsToTheMenu) {
    engine::LogCapture log;
    // With false there is no result screen to show, so both end states log that and the loop goes
    // on without input from the test.
    LoopWorld world({{"a"}, {"b"}}, false);
    world.ads->showInterstitials = false;
    world.Frames(5);
    world.hub->OnLevelFail();
    world.Frames(6);
    EXPECT_EQ(world.State(), "SubLevelStart") << "a new player skips the menu again";
    world.hub->OnLevelComplete();
    world.Frames(6);
    EXPECT_EQ(world.State(), "Menu");
    // The failure left the index at 0, so the player still counted as new and landed in the level
    // again. The win moved it to 1, and now the loop stops at the menu.
    EXPECT_EQ(world.Profile().CurrentLevelIndex.Value(), 1);
    EXPECT_TRUE(log.Contains("CustomLevelFailState: the module \"ResultScreenModule\" cannot be shown"));
    EXPECT_TRUE(log.Contains("CustomLevelCompleteState: the module \"ResultScreenModule\" cannot be shown"));
}

TEST(GameLoopTest, ALevelWithoutSubLevelsIsLoggedAndEnds) {
    engine::LogCapture log;
    // The first level has an empty list, so no win could ever be reported for it. The loop has to
    // end it unaided, move the index to 1 and come to rest in the menu.
    LoopWorld world(std::vector<std::vector<std::string>>{{}, {"b"}}, false);
    world.ads->showInterstitials = false;
    world.Frames(12);
    EXPECT_EQ(world.State(), "Menu");
    EXPECT_EQ(world.Profile().CurrentLevelIndex.Value(), 1);
    EXPECT_TRUE(log.Contains("has no sub-level to play; the level ends"));
    EXPECT_EQ(world.machine->GetInteger(game::GameStateConstants::Parameters::SubLevels), 0);
}

} // namespace
