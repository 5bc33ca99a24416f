/*
 * Rotates through the repeatable levels without keeping any state, then maps the pick to the first
 * entry that has its id.
 */
#include "game/levels/RepeatQueueLevelsConfig.h"

#include "engine/core/TypeRegistry.h"

#include <algorithm>

namespace game {
namespace {

const auto kType = engine::TypeRegistration<RepeatQueueLevelsConfig>("RepeatQueueLevelsConfig")
                       .Base<RepeatLevelsConfig>()
                       .Interface<engine::IInjectable>();

} // namespace

RepeatQueueLevelsConfig::LevelConfig
RepeatQueueLevelsConfig::GetRepeatLevel(int levelIndex, const std::vector<LevelConfig>& levels) {
    const std::vector<LevelConfig> repeatable = Repeatable(levels);
    if (repeatable.empty()) {
        return NoRepeatableLevel(levels, levelIndex, "RepeatQueueLevelsConfig: GetRepeatLevel");
    }
    const int count = static_cast<int>(levels.size());
    const int n = static_cast<int>(repeatable.size());
    const LevelConfig& picked = repeatable[static_cast<std::size_t>(((levelIndex - count) % n + n) % n)];
    // With ids A, B, C, A, all repeatable, index 7 gives (7 - 4) % 4 = 3, the second A, and the
    // first A is returned. The search covers the whole list, so the returned entry may itself be
    // marked not repeatable.
    const auto first = std::find_if(levels.begin(), levels.end(), [&picked](const LevelConfig& level) {
        return level.LevelId == picked.LevelId;
    });
    return first != levels.end() ? *first : picked;
}

} // namespace game
