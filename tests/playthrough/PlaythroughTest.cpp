/*
 * Plays the real game from scripts over a temporary data folder and checks both what the session
 * recorded and what was saved. Each test first asserts the script's exit code, since the later
 * checks mean little after a broken run, and prints the game's dump when it fails. The session
 * lives in an inner block, so the game is gone before the profile is read from the same folder.
 * The last test then starts a second session there to see the progress picked up again.
 */
#include "tests/playthrough/PlaySession.h"
#include "tests/support/TempDirectory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

namespace {

using playthrough::PlaySession;
using playthrough::ReadSavedProgress;
using playthrough::SavedProgress;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

/// The coin counter's balance as the player reads it.
constexpr const char* kCoinsText = "CoinsPanel(Clone)/Content/Value";
/// The level number on the home panel.
constexpr const char* kHomeLevelText = "Sublevels/Level/Text";

/// A balance of whole coins as the coin counter writes it: no decimals.
std::string CoinsText(double coins) {
    char text[32];
    // The default conversion would give "400.000000", which never equals the "400" on screen.
    std::snprintf(text, sizeof text, "%.0f", coins);
    return text;
}

// The framework builds a new fixture for each test, so progress does not leak from one test into
// another, while sessions within a test share the folder.
class PlaythroughTest : public ::testing::Test {
protected:
    const std::filesystem::path& DataDir() const { return m_directory.Path(); }

    TempDirectory m_directory;
};

TEST_F(PlaythroughTest, ANewPlayerWinsTheTutorialDuelAtOnceTakesTheCoinsAndLandsOnTheHomePanelOfLevelTwo) {
    {
        // The block ends the session before ReadSavedProgress opens the store, so the check sees
        // what a closed game leaves behind.
        PlaySession session(playthrough::PlayerOptions(DataDir()));
        const app::ScriptOutcome outcome = session.Play("level01.script");
        ASSERT_EQ(outcome.exitCode, 0) << outcome.message << "\n" << session.Dump();
        // The home panel is skipped: the level runs under the curtain, the result panel offers the
        // multiplier and the coin counter comes back with it; declining it goes home.
        EXPECT_EQ(session.PanelsShown(),
                  (std::vector<std::string>{"UI/TransactPanel", "UI/CoinsPanel", "UI/GamePanel",
                                            "UI/ResultPanel", "UI/CoinsPanel", "UI/MenuPanel"}));
        // "Menu" is entered before the level as well, although UI/MenuPanel comes up only at the
        // end: states and panels are recorded independently.
        EXPECT_EQ(session.StatesEntered(),
                  (std::vector<std::string>{"Loading", "Menu", "LevelStart", "SubLevelStart",
                                            "SubLevelComplete", "LevelComplete", "Menu"}));
        // The shared tail of the events below. The balance in it stays "0" even in the completion
        // and offer events, so they go out before the 100 coins are counted in.
        const std::string where = R"("level_number": "1", "sublevel_id": "duel_tutorial", "coins": "0")";
        EXPECT_THAT(session.Events("game_start_level"),
                    ElementsAre(R"(game_start_level ("sublevel_number": "1", )" + where + ")"));
        EXPECT_THAT(session.Events("game_complete_sublevel"),
                    ElementsAre(R"(game_complete_sublevel ("sublevel_number": "1", )" + where + ")"));
        EXPECT_THAT(session.Events("game_complete_level"),
                    ElementsAre(R"(game_complete_level ("sublevel_number": "1", "attempts_count": "1", )" +
                                where + ")"));
        EXPECT_THAT(
            session.Events("offer_skip_popup"),
            ElementsAre(R"(offer_skip_popup ("popup_name": "result_screen_multi_coins", )" + where + ")"));
        // ElementsAre without arguments matches only an empty list.
        EXPECT_THAT(session.Events("game_fail_sublevel"), ElementsAre());
        EXPECT_THAT(session.TextsAt(kCoinsText), ElementsAre("100"));
        EXPECT_EQ(session.Errors(), (std::vector<std::string>{}));
    }
    const SavedProgress saved = ReadSavedProgress(DataDir());
    // The index counts from zero and points at the level to play next: 1 after winning level 1
    // means level 2.
    EXPECT_EQ(saved.levelIndex, 1);
    EXPECT_EQ(saved.subLevel, 0);
    EXPECT_EQ(saved.attempts, 1);
    EXPECT_EQ(saved.coins, 100.0) << "the tutorial's coins, without the declined multiplier";
}

TEST_F(PlaythroughTest, LevelTwoIsWonPosedDuelByDuelAndItsFinalTargetHitFromTheCatapult) {
    {
        // Both scripts run in one session, so the second begins where the first leaves the game,
        // on the home panel.
        PlaySession session(playthrough::PlayerOptions(DataDir()));
        const app::ScriptOutcome outcome = session.PlayAll({"level01.script", "level02.script"});
        ASSERT_EQ(outcome.exitCode, 0) << outcome.message << "\n" << session.Dump();
        const std::vector<std::string>& states = session.StatesEntered();
        // The first "LevelComplete" belongs to level 1, so the copy starts right behind it and
        // holds level 2 alone. This relies on level 1 having been completed, which the exit code
        // check above stands for.
        const std::vector<std::string> levelTwo(std::find(states.begin(), states.end(), "LevelComplete") + 1,
                                                states.end());
        // One "LevelStart" covers both sub-levels; only the sub-level states repeat.
        EXPECT_EQ(levelTwo,
                  (std::vector<std::string>{"Menu", "LevelStart", "SubLevelStart", "SubLevelComplete",
                                            "SubLevelStart", "SubLevelComplete", "LevelComplete", "Menu"}));
        EXPECT_THAT(session.Events("game_complete_sublevel"), Contains(HasSubstr("\"duel_low\"")));
        // The two literals join into one substring, so the order of the parameters is checked too,
        // and "sublevel_number" 2 ties the completion to the final sub-level.
        EXPECT_THAT(
            session.Events("game_complete_level"),
            Contains(HasSubstr(R"("sublevel_number": "2", "attempts_count": "1", "level_number": "2", )"
                               R"("sublevel_id": "duel_overhead_final")")));
        EXPECT_THAT(session.Events("game_fail_sublevel"), ElementsAre());
        EXPECT_THAT(session.PanelsShown(), Not(Contains("UI/LoseFinalPanel"))) << "the throw hit";
        EXPECT_EQ(session.Errors(), (std::vector<std::string>{}));
    }
    const SavedProgress saved = ReadSavedProgress(DataDir());
    EXPECT_EQ(saved.levelIndex, 2);
    EXPECT_EQ(saved.attempts, 1) << "the tries of the level last played: level 2 took one";
    // Level 1 leaves 100 coins, so level 2 accounts for the other 300.
    EXPECT_EQ(saved.coins, 400.0);
}

TEST_F(PlaythroughTest, ALostSubLevelIsReplayedFromTheRestartPanelAndALaterStartResumesWithTheSameCoins) {
    {
        PlaySession session(playthrough::PlayerOptions(DataDir()));
        const app::ScriptOutcome outcome = session.PlayAll({"level01.script", "level02-lost-restart.script"});
        ASSERT_EQ(outcome.exitCode, 0) << outcome.message << "\n" << session.Dump();
        EXPECT_THAT(session.PanelsShown(), Contains("UI/RestartPanel"));
        const std::vector<std::string>& states = session.StatesEntered();
        const std::vector<std::string> levelTwo(std::find(states.begin(), states.end(), "LevelComplete") + 1,
                                                states.end());
        // The list ends in "SubLevelStart": the session is closed in the middle of the replay,
        // which leaves level 2 unfinished for the later start.
        EXPECT_EQ(levelTwo, (std::vector<std::string>{"Menu", "LevelStart", "SubLevelStart", "LevelFail",
                                                      "SubLevelStart"}))
            << "the restart replays the sub-level without a new level start";
        const std::string where = R"("level_number": "2", "sublevel_id": "duel_low", "coins": "100")";
        EXPECT_THAT(session.Events("game_fail_sublevel"),
                    ElementsAre(R"(game_fail_sublevel ("sublevel_number": "1", )" + where + ")"));
        // Exactly two matches are wanted, one for the first try and one for the replay. The tail
        // names level 2, so events of level 1 do not count, and the unchanged "100" shows that
        // losing costs nothing.
        EXPECT_THAT(session.Events("game_start_sublevel"),
                    Contains(R"(game_start_sublevel ("sublevel_number": "1", )" + where + ")").Times(2));
        EXPECT_EQ(session.Errors(), (std::vector<std::string>{}));
    }
    const SavedProgress saved = ReadSavedProgress(DataDir());
    EXPECT_EQ(saved.levelIndex, 1) << "level 2 is not won yet";
    EXPECT_EQ(saved.levelNumber, 2);
    EXPECT_EQ(saved.attempts, 2) << "the restart counts a second try of level 2";
    EXPECT_EQ(saved.coins, 100.0);

    // The second start uses the same folder, so all it knows of the player comes from the first
    // session's save.
    PlaySession later(playthrough::PlayerOptions(DataDir()));
    const app::ScriptOutcome outcome = later.Play("resume.script");
    ASSERT_EQ(outcome.exitCode, 0) << outcome.message << "\n" << later.Dump();
    EXPECT_THAT(later.TextsAt(kHomeLevelText), ElementsAre("2"));
    // Compared with the saved balance rather than a literal, passed through CoinsText so that
    // 100.0 matches "100".
    EXPECT_THAT(later.TextsAt(kCoinsText), ElementsAre(CoinsText(saved.coins)));
}

} // namespace
