#pragma once

namespace game {

/// Trigger and parameter names of the game's state graph.
struct GameStateConstants {
    static constexpr const char* OnNext = "OnNext";
    static constexpr const char* ToMenu = "OnMenu";
    static constexpr const char* OnLevelFail = "OnLevelFail";
    static constexpr const char* OnLevelRestart = "OnLevelRestart";
    static constexpr const char* OnLevelComplete = "OnLevelComplete";

    struct Parameters {
        static constexpr const char* Restarts = "restarts";
        static constexpr const char* SubLevels = "sublevels";
    };
};

} // namespace game
