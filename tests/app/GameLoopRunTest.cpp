/*
 * Plays the shipped game headless and checks what completing and failing levels leaves behind,
 * both in the saved profile and in the level loader. Play starts a runner, runs a script on it and
 * lets the game go when it returns, so SavedProfile then reads the store from disk rather than
 * from a running game. The look-ahead test keeps its own runner instead, because it inspects live
 * objects after the script has ended.
 */
#include "app/GameRunner.h"
#include "app/Script.h"
#include "engine/core/FindObjects.h"
#include "engine/scene/ProjectContextHolder.h"
#include "engine/store/DeviceStore.h"
#include "framework/gamedata/GameDataModel.h"
#include "game/levels/LevelInfo.h"
#include "game/levels/LevelLoader.h"
#include "tests/app/HeadlessRun.h"
#include "tests/support/framework/DataContainer.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

// Play and SavedProfile meet in m_dataDir: the game saves there, and the profile is read back from
// the same folder.
class GameLoopRunTest : public app::testing::DataDirTest {
protected:
    /// Runs the script text against the shipped game; the outcome.
    app::ScriptOutcome Play(const std::string& text, bool debug) {
        // The runner is local to this call, so the outcome and the saved data are what a test can
        // look at afterwards. A test that needs live objects has to hold its own runner.
        app::Options options = app::testing::HeadlessOptions(m_dataDir);
        options.debug = debug;
        app::GameRunner runner(options);
        std::string error;
        // A fatal ASSERT_TRUE cannot be used in a function that returns a value, so a failed start
        // is recorded here and the script is still tried.
        EXPECT_TRUE(runner.Start(error)) << error;
        return app::testing::PlayScript(runner, text, "loop.script");
    }
    // Falls back to an empty JSON object when the key has no value, so that parsing succeeds and
    // the missing fields show up in the checks.
    nlohmann::json SavedProfile() {
        const auto store = engine::DeviceStore::Open(m_dataDir);
        return nlohmann::json::parse(store->GetString(framework::testing::UserKey, "{}"));
    }
};

// The second level has two sub-levels, hence the two CompleteLevel presses after the replay. The
// one second wait between them lets the finished sub-level leave SubLevelStart; a wait for a state
// that already holds passes without running a frame, so the next press could otherwise hit the old
// sub-level.
TEST_F(GameLoopRunTest, AScriptCompletesAndFailsLevelsThroughTheDebugConsoleAndTheProgressIsSaved) {
    // A completed level goes home through the result panel, a lost one with a restart left replays from
    // the restart panel. A level completed from the debug console reads as won: declining its coin
    // multiplier ends the result step.
    const app::ScriptOutcome outcome = Play("wait-until-state SubLevelStart 20\n"
                                            "debug CompleteLevel\n"
                                            "wait-until-panel 007c4070b9869462dacbaf6f0a04eaed 10\n"
                                            "wait-until-button NoThanksButton 10\n"
                                            "tap NoThanksButton\n"
                                            "wait-until-panel d4876a922262b4097803be66e6f555fa 10\n"
                                            "tap Start Button\n"
                                            "wait-until-state SubLevelStart 10\n"
                                            "debug FailLevel\n"
                                            "wait-until-panel 603a8a9e241c2415d883616a60e41ce7 10\n"
                                            "tap FreeButton\n"
                                            "wait-until-state SubLevelStart 10\n"
                                            "debug CompleteLevel\n"
                                            "wait 1\n"
                                            "wait-until-state SubLevelStart 10\n"
                                            "debug CompleteLevel\n"
                                            "wait-until-panel 007c4070b9869462dacbaf6f0a04eaed 10\n"
                                            "wait-until-button NoThanksButton 10\n"
                                            "tap NoThanksButton\n"
                                            "wait-until-state Menu 10\n",
                                            true);
    EXPECT_EQ(outcome.exitCode, 0) << outcome.message;
    const nlohmann::json profile = SavedProfile();
    // The index counts from 0, so two completed levels take it from 0 to 2.
    EXPECT_EQ(profile["CurrentLevelIndex"]["Value"], 2);
    // Both sub-levels of the second level were played, and the sub-level index must be back at the
    // start for the next level.
    EXPECT_EQ(profile["CurrentSubLevel"]["Value"], 0);
    EXPECT_EQ(profile["CurrentLevelNumber"], 2);
    // One failed and one completed play of the second level. The first level's own attempt is not
    // included, or this would read 3.
    EXPECT_EQ(profile["AttemptsCount"], 2) << "the second level took two attempts";
}

// Stops the script at LevelComplete, while the loader still holds the level just played and has
// already taken up the next one.
TEST_F(GameLoopRunTest, ACompletedLevelLoadsTheFirstSubLevelOfTheNextAhead) {
    app::Options options = app::testing::HeadlessOptions(m_dataDir);
    options.debug = true;
    app::GameRunner runner(options);
    std::string error;
    ASSERT_TRUE(runner.Start(error)) << error;
    const app::ScriptParseResult parsed = app::ParseScript(
        "wait-until-state SubLevelStart 20\ndebug CompleteLevel\nwait-until-state LevelComplete 5\n", "t");
    ASSERT_EQ(app::RunScript(parsed.commands, runner, "t").exitCode, 0);
    const std::vector<game::LevelLoader*> loaders = engine::FindObjectsOfType<game::LevelLoader>();
    // The checks below use front(), so there must be exactly one loader.
    ASSERT_EQ(loaders.size(), 1u);
    // The level just played was made with injection: it named itself the game data's level object.
    const auto gameData = runner.Engine()
                              .System<engine::ProjectContextHolder>()
                              .Container()
                              .Resolve<framework::GameDataModel>();
    // The level is compared through its engine::Component base.
    EXPECT_EQ(gameData->AbstractCustomLevelInfo(),
              static_cast<engine::Component*>(loaders.front()->CurrentLevel()));
    // Two null pointers would satisfy the comparison above, so the object must also exist.
    EXPECT_NE(gameData->AbstractCustomLevelInfo(), nullptr);
    // The next level is duel_low, duel_overhead_final; one sub-level was just played, yet the next starts
    // at 0.
    EXPECT_EQ(loaders.front()->Loaders().count("duel_low"), 1u);
    // If the count of one played sub-level were carried over, index 1 would be loaded, which is
    // this one.
    EXPECT_EQ(loaders.front()->Loaders().count("duel_overhead_final"), 0u);
}

// The first command must pass and the second fail, which shows that the game itself runs and that
// the missing console is what stops the script.
TEST_F(GameLoopRunTest, WithoutTheDebugFlagThereIsNoConsoleToPress) {
    const app::ScriptOutcome outcome =
        Play("wait-until-state SubLevelStart 20\ndebug CompleteLevel\n", false);
    EXPECT_EQ(outcome.exitCode, 1);
    // The 2 after the script name is the line of the debug command.
    EXPECT_EQ(outcome.message, "loop.script:2: debug: the debug console is off (run with --debug)");
}

} // namespace
