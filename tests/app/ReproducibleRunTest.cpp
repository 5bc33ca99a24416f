/*
 * Runs the built executable twice as a separate process and compares what it prints, so state kept
 * inside the test process cannot influence the result. The script dumps the game every few frames,
 * which makes a difference during start-up visible and not just one at the end.
 */
#include "tests/app/HeadlessRun.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

namespace {

class ReproducibleRunTest : public app::testing::DataDirTest {
protected:
    /// What the executable prints (log lines left out) for a script, on a fresh data folder each time.
    std::string RunExecutable(const std::filesystem::path& script, int run) {
        // A folder for each run number keeps the second run from starting with the first one's
        // saves.
        const std::filesystem::path data = m_dataDir / ("run" + std::to_string(run));
        const std::string command = std::string(BLOCKBOUT_BINARY_DIR) +
                                    "/app/blockbout --headless --offline --fixed-dt 0.02 --content " +
                                    BLOCKBOUT_CONTENT_DIR + " --data-dir " + data.string() + " --script " +
                                    script.string() + " 2>/dev/null";
        // The pipe carries standard output; the command sends standard error away.
        FILE* pipe = popen(command.c_str(), "r");
        EXPECT_NE(pipe, nullptr);
        std::string printed;
        char line[4096];
        while (pipe != nullptr && std::fgets(line, sizeof line, pipe) != nullptr) {
            // Log lines carry the wall-clock time.
            if (std::string_view(line).rfind("[20", 0) != 0) {
                printed += line;
            }
        }
        // pclose waits for the process to end and returns its status, so a script that failed is
        // caught here as well. A pipe that never opened counts as -1.
        EXPECT_EQ(pipe != nullptr ? pclose(pipe) : -1, 0) << command;
        return printed;
    }
};

TEST_F(ReproducibleRunTest, AnOfflineRunOnTheFixedStepGivesTheSameFramesEveryTime) {
    std::filesystem::create_directories(m_dataDir);
    const std::filesystem::path script = m_dataDir / "start-up.script";
    std::ofstream out(script);
    // The whole start-up, seen every five frames.
    for (int step = 0; step < 60; ++step) {
        out << "frames 5\ndump\n";
    }
    // The script must be flushed to disk before another process reads it.
    out.close();
    const std::string first = RunExecutable(script, 1);
    // Without this, two runs that printed nothing would count as equal.
    EXPECT_NE(first.find("modules:"), std::string::npos) << first;
    EXPECT_EQ(RunExecutable(script, 2), first);
}

} // namespace
