/*
 * Picks a pseudo-random repeatable level with the level index as the seed, so an index keeps its
 * level while the repeatable list stays the same.
 */
#include "game/levels/RepeatRandomLevelsConfig.h"

#include "engine/core/TypeRegistry.h"
#include "engine/random/Random.h"

namespace game {
namespace {

const auto kType = engine::TypeRegistration<RepeatRandomLevelsConfig>("RepeatRandomLevelsConfig")
                       .Base<RepeatLevelsConfig>()
                       .Interface<engine::IInjectable>();

} // namespace

RepeatRandomLevelsConfig::LevelConfig
RepeatRandomLevelsConfig::GetRepeatLevel(int levelIndex, const std::vector<LevelConfig>& levels) {
    const std::vector<LevelConfig> repeatable = Repeatable(levels);
    if (repeatable.empty()) {
        return NoRepeatableLevel(levels, levelIndex, "RepeatRandomLevelsConfig: GetRepeatLevel");
    }
    // The generator's state is shared, so it is saved here and put back after the draw; otherwise
    // this pick would restart the sequence that other code draws from.
    const engine::RandomState saved = engine::Random::State();
    engine::Random::InitState(levelIndex);
    const int position = engine::Random::Range(0, static_cast<int>(repeatable.size()));
    engine::Random::SetState(saved);
    return repeatable[static_cast<std::size_t>(position)];
}

} // namespace game
