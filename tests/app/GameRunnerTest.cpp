/*
 * Checks how app::GameRunner starts, what it can do without a window and how it reports content it
 * cannot use. Problems surface in two places: Start returns false with a reason for a bad script
 * path, content folder or scene list, while damage met later on the start-up road is logged as
 * frames run and can turn the result of Run into 1. Tests that need damaged content get it from
 * MutatedContent, which changes a private copy and leaves the shipped files alone.
 */
#include "app/GameRunner.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "tests/app/HeadlessRun.h"

#include <filesystem>
#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

using app::testing::HeadlessOptions;

// Copied content lives under m_dataDir as well, so it is removed together with the test's data
// folder.
class GameRunnerTest : public app::testing::DataDirTest {
protected:
    /// A copy of the shipped content with one JSON file changed, and options that run it.
    app::Options MutatedContent(const std::string& file, const std::function<void(nlohmann::json&)>& change) {
        const std::filesystem::path content = m_dataDir / "content";
        // The recursive copy creates its target folder but not the target's missing parents.
        std::filesystem::create_directories(m_dataDir);
        // With these options the copy fails on files that already exist. A test that calls this
        // twice must remove m_dataDir in between.
        std::filesystem::copy(BLOCKBOUT_CONTENT_DIR, content, std::filesystem::copy_options::recursive);
        // The temporary input stream is closed at the end of this statement, before the same file
        // is opened for writing.
        nlohmann::json json = nlohmann::json::parse(std::ifstream(content / file));
        change(json);
        // The temporary output stream is flushed and closed at the semicolon, so the changed file
        // is complete before a runner reads it.
        std::ofstream(content / file) << json.dump(2);
        // Saves go into a folder beside the copied content, not into it.
        app::Options options = HeadlessOptions(m_dataDir / "data");
        options.contentDir = content.string();
        return options;
    }
};

TEST_F(GameRunnerTest, HeadlessRunLoadsTheStartSceneAndSavesNothingItWasNotAskedTo) {
    app::GameRunner runner(HeadlessOptions(m_dataDir));
    std::string error;
    ASSERT_TRUE(runner.Start(error)) << error;
    runner.RunFrames(3);
    const std::string dump = runner.Dump();
    EXPECT_NE(dump.find("scenes: Start"), std::string::npos) << dump;
    EXPECT_NE(dump.find("Boot"), std::string::npos) << dump;
    EXPECT_TRUE(std::filesystem::exists(m_dataDir / "prefs.sqlite3"));
    // The frame length is the fixed step from HeadlessOptions, not a measured time.
    EXPECT_FLOAT_EQ(runner.FrameSeconds(), 0.02f);

    glm::vec2 tap{0.0f};
    EXPECT_FALSE(runner.FindTapPoint("No Such Thing", tap));
}

TEST_F(GameRunnerTest, AContentRootWithoutTheGamesStartUpOpensItsFirstSceneAsItIs) {
    engine::Log::SetConsoleEnabled(false);
    app::Options options = HeadlessOptions(m_dataDir);
    options.contentDir = (std::filesystem::path(BLOCKBOUT_CONTENT_DIR) / "techart").string();
    options.debug = true;
    app::GameRunner runner(options);
    std::string error;
    // The capture must exist before Start, so that errors logged during the start are counted too.
    engine::LogCapture log;
    ASSERT_TRUE(runner.Start(error)) << error;
    runner.RunFrames(10);
    const std::string dump = runner.Dump();
    EXPECT_NE(dump.find("scenes: RigMenu"), std::string::npos) << dump;
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u)
        << (log.Entries().empty() ? "" : log.Entries().front().message);
    // The rig list's buttons are in the debug console, too.
    ASSERT_TRUE(runner.PressDebugButton("Open TriangulationRig", error)) << error;
    // Gives the pressed button a few frames to open its scene before the dump is read.
    runner.RunFrames(5);
    EXPECT_NE(runner.Dump().find("scenes: TriangulationRig"), std::string::npos) << runner.Dump();
}

TEST_F(GameRunnerTest, HeadlessScreenshotFailsWithAReasonAndMissingContentIsRefused) {
    app::GameRunner runner(HeadlessOptions(m_dataDir));
    std::string error;
    ASSERT_TRUE(runner.Start(error)) << error;
    EXPECT_FALSE(runner.Screenshot((m_dataDir / "never.png").string(), error));
    EXPECT_NE(error.find("headless"), std::string::npos);
    // A refused screenshot must not leave an empty or partial file behind.
    EXPECT_FALSE(std::filesystem::exists(m_dataDir / "never.png"));

    app::Options options = HeadlessOptions(m_dataDir);
    options.contentDir = (m_dataDir / "no-such-content").string();
    app::GameRunner missing(options);
    EXPECT_FALSE(missing.Start(error));
    // The string still held the screenshot's reason before this start, so finding the new text
    // shows that Start replaced it.
    EXPECT_NE(error.find("no content folder"), std::string::npos) << error;
}

TEST_F(GameRunnerTest, AScriptThatIsAFolderOrMissingIsRefusedBeforeTheGameStarts) {
    // The folder has to exist, or the first case would test a missing path instead of a folder.
    std::filesystem::create_directories(m_dataDir);
    for (const auto& [script, message] : {std::pair{m_dataDir.string(), "it is a folder"},
                                          std::pair{(m_dataDir / "none.txt").string(), ""}}) {
        app::Options options = HeadlessOptions(m_dataDir);
        options.script = script;
        app::GameRunner runner(options);
        std::string error;
        EXPECT_FALSE(runner.Start(error)) << script;
        // Both cases must name the path the caller gave, so the message can be matched to the
        // command line.
        EXPECT_NE(error.find("cannot read the script " + script), std::string::npos) << error;
        EXPECT_NE(error.find(message), std::string::npos) << error;
    }
}

TEST_F(GameRunnerTest, AnEmptySceneListIsRefusedNamingItsFile) {
    // The scenes key stays and just its list is emptied, so this is well-formed JSON that offers
    // no scene to open.
    app::GameRunner runner(MutatedContent(
        "scenes/build.json", [](nlohmann::json& list) { list["scenes"] = nlohmann::json::array(); }));
    std::string error;
    EXPECT_FALSE(runner.Start(error));
    EXPECT_NE(error.find("scenes/build.json"), std::string::npos) << error;
}

// The same damage is run twice with different frame limits. After 20 frames, 0.4 s of game time,
// the failure has not been reached and Run gives 0; with a generous limit it is reached and Run
// gives 1.
TEST_F(GameRunnerTest, AStartUpThatEndsInAnErrorEndsAHeadlessRunWithExitOneButAnEarlyEndIsNoError) {
    const auto noMainModule = [](nlohmann::json& configs) { configs["fields"].erase("m_mainModuleConfig"); };
    engine::LogCapture log;
    {
        app::Options options = MutatedContent("configs/framework/LoaderConfigs.json", noMainModule);
        options.frames = 20;
        app::GameRunner early(options);
        std::string error;
        ASSERT_TRUE(early.Start(error)) << error;
        EXPECT_EQ(early.Run(), 0) << "start-up was still on its way";
    }
    // The first runner is gone at the end of its block, so its folder can be cleared. This also
    // makes room for the second content copy, which would fail on existing files.
    std::filesystem::remove_all(m_dataDir);
    app::Options options = MutatedContent("configs/framework/LoaderConfigs.json", noMainModule);
    // An upper limit, not the expected length: the run has to stop by itself well before it.
    options.frames = 3000;
    app::GameRunner runner(options);
    std::string error;
    ASSERT_TRUE(runner.Start(error)) << error;
    EXPECT_EQ(runner.Run(), 1);
    EXPECT_LT(runner.Engine().GetTime().FrameCount(), 1000) << "the run ends once start-up has failed";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "m_mainModuleConfig"));
}

// Here Start succeeds in all cases, and the damage is found while frames run. The log must then
// name the file with the path inside its JSON, or the asset, so that the broken spot can be found.
TEST_F(GameRunnerTest, BrokenContentOnTheStartUpRoadIsLoggedNamingItsFileOrAsset) {
    struct Case {
        const char* file;
        std::function<void(nlohmann::json&)> change;
        const char* logged;
    };
    const std::vector<Case> cases{
        {"animators/Splash.json", [](nlohmann::json& graph) { graph = nlohmann::json::object(); },
         "the graph 'Animators/Splash' has no trigger 'show'"},
        {"configs/framework/IpApiInstaller.json",
         [](nlohmann::json& installer) { installer.erase("fields"); },
         "configs/framework/IpApiInstaller.json: /fields/m_ipApiConfig"},
        {"configs/framework/LoaderConfigs.json",
         [](nlohmann::json& configs) { configs["fields"].erase("m_configs"); },
         "configs/framework/LoaderConfigs.json: /fields/m_configs"},
    };
    for (const Case& c : cases) {
        // Clears the previous case's content and saves. On the first pass the folder may not
        // exist, which remove_all accepts.
        std::filesystem::remove_all(m_dataDir);
        // A new capture for each case keeps a message from an earlier one from satisfying this
        // check.
        engine::LogCapture log;
        app::Options options = MutatedContent(c.file, c.change);
        options.frames = 400;
        app::GameRunner runner(options);
        std::string error;
        ASSERT_TRUE(runner.Start(error)) << error;
        // The exit code is left unchecked, because this test is about the logged message alone.
        runner.Run();
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.logged)) << c.file;
    }
}

} // namespace
