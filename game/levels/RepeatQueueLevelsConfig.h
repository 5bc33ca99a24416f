#pragma once

#include "game/levels/RepeatLevelsConfig.h"

namespace game {

/// Repeats the repeatable levels in order; an id listed twice plays its first entry.
class RepeatQueueLevelsConfig : public RepeatLevelsConfig {
public:
    LevelConfig GetRepeatLevel(int levelIndex, const std::vector<LevelConfig>& levels) override;
};

} // namespace game
