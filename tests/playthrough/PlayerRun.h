#pragma once

#include "app/CommandLine.h"
#include "app/Script.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// What a player's run is made of, shared by the playthrough tests and the playthrough benchmark: the
// scripts, the run lists that name them, and the options the game is started with.
namespace playthrough {

/// The repository: the folder of the shipped content (which the application names) holds it.
inline std::filesystem::path SourceFolder() {
    return std::filesystem::path(BLOCKBOUT_DEFAULT_CONTENT_DIR).parent_path();
}

/// The folder of the player scripts and of the run lists.
inline std::filesystem::path ScriptFolder() {
    return SourceFolder() / "tests" / "playthrough" / "scripts";
}

/// The file's text; empty when it cannot be read.
inline std::string ReadText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return file ? text.str() : std::string();
}

/// The script names of a run list (one a line, '#' starts a comment), in order.
inline std::vector<std::string> RunList(const std::string& listName) {
    std::istringstream text(ReadText(ScriptFolder() / listName));
    std::vector<std::string> names;
    for (std::string line; std::getline(text, line);) {
        line = line.substr(0, line.find('#'));
        line.erase(
            std::remove_if(line.begin(), line.end(), [](unsigned char c) { return std::isspace(c) != 0; }),
            line.end());
        if (!line.empty()) {
            names.push_back(line);
        }
    }
    return names;
}

/// The commands of the script of this name from the script folder; the reason in error when it cannot.
inline std::vector<app::ScriptCommand> LoadScript(const std::string& scriptName, std::string& error) {
    const std::filesystem::path path = ScriptFolder() / scriptName;
    const std::string text = ReadText(path);
    if (text.empty()) {
        error = "cannot read the script " + path.string();
        return {};
    }
    app::ScriptParseResult parsed = app::ParseScript(text, scriptName);
    error = parsed.error;
    return std::move(parsed.commands);
}

/// How a player's run is started: headless, offline, on a fixed 0.02 s step with a fixed seed, over the
/// shipped content, with the debug console off (a player has none). The gallery starts the window so too.
inline app::Options PlayerOptions(const std::filesystem::path& dataDir) {
    app::Options options;
    options.headless = true;
    options.fixedDt = 0.02f;
    options.seed = 21;
    options.offline = true;
    options.contentDir = BLOCKBOUT_DEFAULT_CONTENT_DIR;
    options.dataDir = dataDir.string();
    return options;
}

} // namespace playthrough
