#pragma once

#include "game/levels/RepeatLevelsConfig.h"

namespace game {

/// A repeatable level drawn at random with the index as seed: one index always plays one level, and the
/// game's own random stream is left as it was.
class RepeatRandomLevelsConfig : public RepeatLevelsConfig {
public:
    LevelConfig GetRepeatLevel(int levelIndex, const std::vector<LevelConfig>& levels) override;
};

} // namespace game
