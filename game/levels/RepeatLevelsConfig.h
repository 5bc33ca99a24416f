#pragma once

#include "game/levels/LevelsConfig.h"

#include <vector>

namespace game {

/// A strategy that picks the level for an index past the end of the level list.
class RepeatLevelsConfig : public framework::RemoteConfig, public engine::IInjectable {
public:
    using LevelConfig = LevelsConfig::LevelConfig;

    /// The level for the index, from the whole list; logged, and the list's last level, when no level of
    /// the list is repeatable.
    virtual LevelConfig GetRepeatLevel(int levelIndex, const std::vector<LevelConfig>& levels) = 0;

    void InjectDependencies(engine::DiContainer&) override {}

    /// The repeatable levels, in list order.
    static std::vector<LevelConfig> Repeatable(const std::vector<LevelConfig>& levels);
    /// What an index past the end plays when nothing is repeatable (logged by the caller's name).
    static LevelConfig NoRepeatableLevel(const std::vector<LevelConfig>& levels, int levelIndex,
                                         const char* where);
};

} // namespace game
