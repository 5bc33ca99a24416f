/*
 * Checks the command-line parser through its result: options on success, otherwise a message and
 * an exit code. The cases cover a full set of options, rejected input, and the requests that only
 * print text.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace {

TEST(CommandLineTest, ReadsEveryOption) {
    // The value -7 after --seed begins with a dash, and must still be taken as a value and not as
    // an option.
    const app::ParseResult result = app::ParseCommandLine(
        {"--headless", "--frames",   "12",       "--fixed-dt", "0.02",    "--seed",
         "-7",         "--data-dir", "/tmp/d",   "--content",  "c",       "--channel",
         "oppo",       "--platform", "iphone",   "--script",   "s.txt",   "--screenshot",
         "shot.png",   "--log",      "l.txt",    "--debug",    "--width", "320",
         "--height",   "480",        "--offline"});
    // Stops the test here on failure, since the next line dereferences the options.
    ASSERT_TRUE(result.options.has_value()) << result.message;
    const app::Options& o = *result.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 12);
    EXPECT_FLOAT_EQ(*o.fixedDt, 0.02f);
    EXPECT_EQ(o.seed, -7);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.contentDir, "c");
    EXPECT_EQ(o.channel, "oppo");
    EXPECT_EQ(o.platform, "iphone");
    EXPECT_EQ(o.script, "s.txt");
    EXPECT_EQ(o.screenshot, "shot.png");
    EXPECT_EQ(o.logFile, "l.txt");
    EXPECT_TRUE(o.debug);
    EXPECT_EQ(o.width, 320);
    EXPECT_EQ(o.height, 480);
    EXPECT_TRUE(o.offline);
    // An empty command line is valid and leaves offline off.
    EXPECT_FALSE(app::ParseCommandLine({}).options->offline);
}

TEST(CommandLineTest, BadInputIsOneLineNamingItAndExitTwo) {
    struct Case {
        std::vector<std::string> arguments;
        // The part of the message that must appear; the full text may hold more.
        const char* message;
    };
    // Besides unknown and missing input, these pin the limits: zero frames, trailing characters as
    // in 3x, and time steps that are negative, too small (0.0005) or too large (1.5), while 0.02
    // passes above.
    const Case cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"--frames"}, "option '--frames' needs a value"},
        {{"--frames", "0"}, "bad value '0' for --frames"},
        {{"--frames", "3x"}, "bad value '3x' for --frames"},
        {{"--fixed-dt", "-1"}, "bad value '-1' for --fixed-dt"},
        {{"--fixed-dt", "0.0005"}, "bad value '0.0005' for --fixed-dt"},
        {{"--fixed-dt", "1.5"}, "bad value '1.5' for --fixed-dt"},
        {{"--platform", "windows"}, "bad value 'windows' for --platform"},
        {{"--width", "wide"}, "bad value 'wide' for --width"},
    };
    for (const Case& c : cases) {
        const app::ParseResult result = app::ParseCommandLine(c.arguments);
        EXPECT_FALSE(result.options.has_value());
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_NE(result.message.find(c.message), std::string::npos) << result.message;
        // Rules out a trailing newline as well.
        EXPECT_EQ(result.message.find('\n'), std::string::npos);
    }
}

TEST(CommandLineTest, HelpAndVersionExitZero) {
    EXPECT_EQ(app::ParseCommandLine({"--help"}).exitCode, 0);
    EXPECT_NE(app::ParseCommandLine({"--help"}).message.find("--fixed-dt"), std::string::npos);
    EXPECT_NE(app::ParseCommandLine({"--help"}).message.find("--offline"), std::string::npos);
    // Compares the whole text, so an added newline or extra word fails.
    EXPECT_EQ(app::ParseCommandLine({"--version"}).message, std::string("blockbout ") + BLOCKBOUT_VERSION);
}

} // namespace
