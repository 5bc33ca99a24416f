/*
 * Checks how the directory for saved data is chosen and created. Resolve takes the flag's value
 * and a function that looks up environment variables, so the tests supply made-up environments and
 * leave the real one alone. A successful call returns a directory that exists; a failed one
 * returns nothing and logs an error.
 */
#include "engine/store/DataDirectory.h"
#include "engine/log/Log.h"

#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

namespace {

TEST(DataDirectoryTest, TheFlagWinsThenXdgDataHomeThenHome) {
    TempDirectory root;
    const std::string base = root.Path().string();
    struct Case {
        std::string flag;
        std::map<std::string, std::string> environment;
        std::string expected;
    };
    // A flag is used as it stands, while the other places get "blockbout" appended. An empty or
    // relative XDG_DATA_HOME counts as unset, so those rows fall through to HOME.
    const std::vector<Case> cases = {
        {base + "/flag", {{"XDG_DATA_HOME", base + "/xdg"}, {"HOME", base + "/home"}}, base + "/flag"},
        {"", {{"XDG_DATA_HOME", base + "/xdg"}, {"HOME", base + "/home"}}, base + "/xdg/blockbout"},
        {"", {{"XDG_DATA_HOME", ""}, {"HOME", base + "/home"}}, base + "/home/.local/share/blockbout"},
        {"",
         {{"XDG_DATA_HOME", "relative/xdg"}, {"HOME", base + "/home"}},
         base + "/home/.local/share/blockbout"},
        {"", {{"HOME", base + "/home"}}, base + "/home/.local/share/blockbout"},
    };
    for (const Case& test : cases) {
        // Keeps unset (nullopt) apart from set but empty, which the third row depends on.
        const auto lookup = [&](const char* name) -> std::optional<std::string> {
            const auto it = test.environment.find(name);
            return it != test.environment.end() ? std::optional(it->second) : std::nullopt;
        };
        const std::optional<std::filesystem::path> directory =
            engine::DataDirectory::Resolve(test.flag, lookup);
        ASSERT_TRUE(directory.has_value()) << test.expected;
        EXPECT_EQ(directory->string(), test.expected);
        // Nothing below the base existed at first, so Resolve makes missing parents too. The last
        // rows share one path and so also cover a directory that is already there.
        EXPECT_TRUE(std::filesystem::is_directory(*directory)) << test.expected;
    }
}

TEST(DataDirectoryTest, NoPlaceOrOneThatCannotBeMadeIsReported) {
    TempDirectory root;
    // A regular file used as a parent blocks creating a directory beneath it, whatever the user's
    // rights.
    std::ofstream(root.Path() / "file") << "x";
    const auto nothingSet = [](const char*) -> std::optional<std::string> { return std::nullopt; };

    engine::LogCapture log;
    EXPECT_FALSE(engine::DataDirectory::Resolve("", nothingSet).has_value());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "HOME"));

    const std::string blocked = (root.Path() / "file" / "saves").string();
    EXPECT_FALSE(engine::DataDirectory::Resolve(blocked, nothingSet).has_value());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, blocked));
}

} // namespace
