#include "app/GameRunner.h"
#include "tests/app/HeadlessRun.h"

#include <filesystem>

#include <gtest/gtest.h>

namespace {

using app::testing::HeadlessOptions;

class GameRunnerTest : public app::testing::DataDirTest {};

TEST_F(GameRunnerTest, HeadlessRunLoadsTheStartSceneAndSavesNothingItWasNotAskedTo) {
    app::GameRunner runner(HeadlessOptions(m_dataDir));
    std::string error;
    ASSERT_TRUE(runner.Start(error)) << error;
    runner.RunFrames(3);
    const std::string dump = runner.Dump();
    EXPECT_NE(dump.find("scenes: Start"), std::string::npos) << dump;
    EXPECT_NE(dump.find("Boot"), std::string::npos) << dump;
    EXPECT_TRUE(std::filesystem::exists(m_dataDir / "prefs.sqlite3"));
    EXPECT_FLOAT_EQ(runner.FrameSeconds(), 0.02f);

    glm::vec2 tap{0.0f};
    EXPECT_FALSE(runner.FindTapPoint("No Such Thing", tap));
}

TEST_F(GameRunnerTest, HeadlessScreenshotFailsWithAReasonAndMissingContentIsRefused) {
    app::GameRunner runner(HeadlessOptions(m_dataDir));
    std::string error;
    ASSERT_TRUE(runner.Start(error)) << error;
    EXPECT_FALSE(runner.Screenshot((m_dataDir / "never.png").string(), error));
    EXPECT_NE(error.find("headless"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(m_dataDir / "never.png"));

    app::Options options = HeadlessOptions(m_dataDir);
    options.contentDir = (m_dataDir / "no-such-content").string();
    app::GameRunner missing(options);
    EXPECT_FALSE(missing.Start(error));
    EXPECT_NE(error.find("no content folder"), std::string::npos) << error;
}

} // namespace
