#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app {

/// Everything the command line can set, with its defaults.
struct Options {
    bool headless = false;
    /// Frames to run before quitting; none runs until the window closes or a script quits.
    std::optional<int> frames;
    /// A fixed frame length in seconds (a manual clock); none follows the real clock.
    std::optional<float> fixedDt;
    std::optional<int> seed;
    std::string dataDir;
    std::string contentDir;
    std::string channel;
    std::string platform = "android";
    std::string script;
    std::string screenshot;
    std::string logFile;
    bool debug = false;
    int width = 540;
    int height = 960;
    /// The network is reported unreachable, so no lookup leaves the machine and start-up does not wait
    /// on real time: with --fixed-dt every run gives the same frames.
    bool offline = false;
};

/// What parsing decided: run with options, or stop now with text and an exit code
/// (help and version exit 0, a bad flag or value 2).
struct ParseResult {
    std::optional<Options> options;
    std::string message;
    int exitCode = 0;
};

/// Reads the arguments after the program name.
ParseResult ParseCommandLine(const std::vector<std::string>& arguments);

/// The text --help prints.
std::string UsageText();

} // namespace app
