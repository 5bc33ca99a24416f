/*
 * Holds the helpers shared by the repeat strategies and LevelsConfig: the filtered list they pick
 * from, and the fallback when that list is empty.
 */
#include "game/levels/RepeatLevelsConfig.h"

#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"

namespace game {
namespace {

const auto kType = engine::TypeRegistration<RepeatLevelsConfig>("RepeatLevelsConfig")
                       .Base<framework::RemoteConfig>()
                       .Interface<engine::IInjectable>();

} // namespace

std::vector<RepeatLevelsConfig::LevelConfig>
RepeatLevelsConfig::Repeatable(const std::vector<LevelConfig>& levels) {
    // Positions in the result can differ from those in levels: with the flags true, false, true,
    // the third level ends up at position 1.
    std::vector<LevelConfig> repeatable;
    for (const LevelConfig& level : levels) {
        if (level.RepeatLevel) {
            repeatable.push_back(level);
        }
    }
    return repeatable;
}

RepeatLevelsConfig::LevelConfig RepeatLevelsConfig::NoRepeatableLevel(const std::vector<LevelConfig>& levels,
                                                                      int levelIndex, const char* where) {
    engine::Log::Error(std::string("ERROR: ") + where + ": no level is marked repeat_level, so level index " +
                       std::to_string(levelIndex) + " past the end of the list replays the last level");
    // An empty list gives a default level with an empty id, since back() needs an element.
    return levels.empty() ? LevelConfig{} : levels.back();
}

} // namespace game
