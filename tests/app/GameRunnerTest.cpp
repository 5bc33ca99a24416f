#include "app/GameRunner.h"

#include <filesystem>

#include <gtest/gtest.h>

namespace {

app::Options Headless(const std::filesystem::path& dataDir) {
    app::Options options;
    options.headless = true;
    options.fixedDt = 0.02f;
    options.contentDir = BLOCKBOUT_CONTENT_DIR;
    options.dataDir = dataDir.string();
    return options;
}

class GameRunnerTest : public ::testing::Test {
protected:
    // Each test runs in its own process under ctest -j, so each gets its own folder.
    std::filesystem::path m_dataDir =
        std::filesystem::temp_directory_path() /
        ("blockbout-runner-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    void TearDown() override { std::filesystem::remove_all(m_dataDir); }
};

TEST_F(GameRunnerTest, HeadlessRunLoadsTheStartSceneAndSavesNothingItWasNotAskedTo) {
    app::GameRunner runner(Headless(m_dataDir));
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
    app::GameRunner runner(Headless(m_dataDir));
    std::string error;
    ASSERT_TRUE(runner.Start(error)) << error;
    EXPECT_FALSE(runner.Screenshot("/tmp/never.png", error));
    EXPECT_NE(error.find("headless"), std::string::npos);

    app::Options options = Headless(m_dataDir);
    options.contentDir = (m_dataDir / "no-such-content").string();
    app::GameRunner missing(options);
    EXPECT_FALSE(missing.Start(error));
    EXPECT_NE(error.find("no content folder"), std::string::npos) << error;
}

} // namespace
