/*
 * Turns the program's arguments into an Options value, or into a text and exit code that end the
 * run. ParseCommandLine walks the list once: switches without a value are handled in place, and
 * options with one are looked up in a table of setters, which check the text and write into the
 * Options being built. Numbers go through ParseNumber, which accepts a text only as a whole. The
 * first failure ends the walk through Fail and drops the half-filled options, so a caller gets a
 * complete set or none.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <functional>
#include <map>

namespace app {
namespace {

constexpr float kMinFixedDt = 0.001f;
constexpr float kMaxFixedDt = 1.0f;

ParseResult Fail(std::string message) {
    return {std::nullopt, "blockbout: " + std::move(message), 2};
}

// std::from_chars takes no leading space or plus sign and ignores the locale, so "0.5" reads alike
// under any regional setting. An empty text or a value too large for T comes back as an error.
template <typename T>
std::optional<T> ParseNumber(const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    // Reading stops at the first character that does not fit, so the end pointer is checked too:
    // "12x" yields 12 without an error but leaves ptr at the x, and is refused.
    if (error != std::errc() || ptr != end) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::string UsageText() {
    return "Usage: blockbout [options]\n"
           "  --headless              run without a window (also when no display is present)\n"
           "  --frames N              quit after N frames\n"
           "  --fixed-dt SECONDS      every frame lasts SECONDS, 0.001 to 1 (reproducible runs)\n"
           "  --offline               report the network unreachable: nothing leaves the machine and,\n"
           "                          with --fixed-dt, every run gives the same frames\n"
           "  --seed N                seed of the random generator\n"
           "  --data-dir DIR          where saves live\n"
           "  --content DIR           the game's content folder\n"
           "  --channel NAME          distribution channel the platform side reports\n"
           "  --platform android|iphone\n"
           "  --script FILE           drive the game from a script, one command a line:\n"
           "                            wait SECONDS, frames N, tap NAME, drag X1 Y1 X2 Y2 SECONDS,\n"
           "                            drag-object NAME DX DY SECONDS,\n"
           "                            drag-handle NAME DX DY SECONDS (drags the player's pose handle,\n"
           "                            LeftHandDummy, DX DY pixels from where the game shows it),\n"
           "                            key back, screenshot FILE, expect-state NAME, expect-panel ID,\n"
           "                            expect-text PATH = TEXT,\n"
           "                            wait-until-state NAME SECONDS, wait-until-panel ID SECONDS,\n"
           "                            wait-until-button NAME SECONDS (a panel is named by id or\n"
           "                            address, UI/MenuPanel),\n"
           "                            debug LABEL (a debug console button, with --debug),\n"
           "                            dump (scenes, objects, panels with their buttons, modules, states),\n"
           "                            quit\n"
           "  --screenshot FILE       save a PNG of the last frame\n"
           "  --log FILE              also write the log to FILE\n"
           "  --debug                 enable the debug console\n"
           "  --width N, --height N   window size in pixels\n"
           "  --help, --version\n";
}

// A repeated option overwrites the earlier value, so the last one wins. Arguments are judged from
// left to right: "--frames 0 --help" reports the bad value, while "--help --frames 0" prints the
// help.
ParseResult ParseCommandLine(const std::vector<std::string>& arguments) {
    Options options;
    using ValueSetter = std::function<bool(const std::string&)>;
    // The setters keep references to fields of the local options, so the table must not outlive
    // this call. The field is written before the emptiness test, because a false result discards
    // the options anyway.
    auto text = [](std::string& field) {
        return ValueSetter([&field](const std::string& v) {
            field = v;
            return !v.empty();
        });
    };
    auto positiveInt = [](auto& field) {
        return ValueSetter([&field](const std::string& v) {
            const auto n = ParseNumber<int>(v);
            // Zero and negative numbers are refused, so a given frame count, width or height is at
            // least 1.
            if (!n || *n <= 0) {
                return false;
            }
            field = *n;
            return true;
        });
    };
    const std::map<std::string, ValueSetter> valued{
        {"--frames", positiveInt(options.frames)},
        {"--fixed-dt",
         [&](const std::string& v) {
             // The lower bound below is a negated comparison because from_chars also accepts
             // "nan": comparing NaN with >= or > gives false, so only the negation turns it away.
             const auto seconds = ParseNumber<float>(v);
             // Below a millisecond a second of game time is thousands of frames; above a second the
             // physics and animations skip whole moves.
             if (!seconds || !(*seconds >= kMinFixedDt) || *seconds > kMaxFixedDt) {
                 return false;
             }
             options.fixedDt = *seconds;
             return true;
         }},
        {"--seed",
         [&](const std::string& v) {
             const auto n = ParseNumber<int>(v);
             if (n) {
                 options.seed = *n;
             }
             return n.has_value();
         }},
        {"--data-dir", text(options.dataDir)},
        {"--content", text(options.contentDir)},
        {"--channel",
         [&](const std::string& v) {
             // Unlike the folder and file options, an empty channel is accepted.
             options.channel = v;
             return true;
         }},
        {"--platform",
         [&](const std::string& v) {
             options.platform = v;
             return v == "android" || v == "iphone";
         }},
        {"--script", text(options.script)},
        {"--screenshot", text(options.screenshot)},
        {"--log", text(options.logFile)},
        {"--width", positiveInt(options.width)},
        {"--height", positiveInt(options.height)},
    };

    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& flag = arguments[i];
        if (flag == "--help" || flag == "-h") {
            return {std::nullopt, UsageText(), 0};
        }
        if (flag == "--version") {
            return {std::nullopt, std::string("blockbout ") + BLOCKBOUT_VERSION, 0};
        }
        if (flag == "--headless") {
            options.headless = true;
            continue;
        }
        if (flag == "--debug") {
            options.debug = true;
            continue;
        }
        if (flag == "--offline") {
            options.offline = true;
            continue;
        }
        const auto setter = valued.find(flag);
        if (setter == valued.end()) {
            return Fail("unknown option '" + flag + "' (see --help)");
        }
        if (i + 1 >= arguments.size()) {
            return Fail("option '" + flag + "' needs a value");
        }
        // The index moves past the value here, so the loop goes on with the next option. The value
        // is taken as it stands, even with leading dashes: "--log --debug" names the log file
        // "--debug".
        const std::string& value = arguments[++i];
        if (!setter->second(value)) {
            return Fail("bad value '" + value + "' for " + flag);
        }
    }
    return {options, "", 0};
}

} // namespace app
