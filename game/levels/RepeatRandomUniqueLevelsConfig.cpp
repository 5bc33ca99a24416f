/*
 * Chooses the level to repeat by drawing positions from a shuffled bag, which RepeatBagState reads
 * and writes through the store. The last index and earlier ones are answered from stored picks. A
 * higher index draws, and StorePick then records the pick, its index and the rest of the bag.
 */
#include "game/levels/RepeatRandomUniqueLevelsConfig.h"

#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/store/MemoryKeyValueStore.h"
#include "framework/utils/ArrayExt.h"
#include "game/levels/RepeatBagState.h"

#include <numeric>

namespace game {
namespace {

const auto kType = engine::TypeRegistration<RepeatRandomUniqueLevelsConfig>("RepeatRandomUniqueLevelsConfig")
                       .Base<RepeatLevelsConfig>()
                       .Interface<engine::IInjectable>();

} // namespace

void RepeatRandomUniqueLevelsConfig::InjectDependencies(engine::DiContainer& container) {
    container.InjectDeclared(*this);
}

RepeatRandomUniqueLevelsConfig::LevelConfig
RepeatRandomUniqueLevelsConfig::GetRepeatLevel(int levelIndex, const std::vector<LevelConfig>& levels) {
    const std::vector<LevelConfig> repeatable = Repeatable(levels);
    if (repeatable.empty()) {
        return NoRepeatableLevel(levels, levelIndex, "RepeatRandomUniqueLevelsConfig: GetRepeatLevel");
    }
    if (m_store == nullptr) {
        m_store = std::make_shared<engine::MemoryKeyValueStore>();
    }
    const int n = static_cast<int>(repeatable.size());
    RepeatBagState state(m_store, "rrulc");
    // A stored position may not fit a list that has since shrunk: with n at 3, position 5 falls
    // back to 0.
    auto at = [&repeatable, n](int position) {
        return repeatable[static_cast<std::size_t>(position >= 0 && position < n ? position : 0)];
    };
    if (levelIndex == state.LastLevel()) {
        return at(state.LastIndex());
    }
    // A step back (a replay of the previous level) plays the pick made for it, without a new draw.
    if (levelIndex < state.LastLevel()) {
        return at(state.PreviousIndex());
    }
    std::vector<int> bag = state.Bag(n);
    if (bag.empty()) {
        std::vector<int> positions(static_cast<std::size_t>(n));
        std::iota(positions.begin(), positions.end(), 0);
        bag = framework::ArrayExt::Shuffle(positions, levelIndex);
    }
    int position = bag.front();
    bag.erase(bag.begin());
    // A fresh bag can start with the level just played, so that one goes to the back: bag 2, 0, 1
    // after a last pick of 2 plays 0 and leaves 1, 2. A single level has no alternative and simply
    // repeats.
    if (!bag.empty() && position == state.LastIndex()) {
        bag.push_back(position);
        position = bag.front();
        bag.erase(bag.begin());
    }
    state.StorePick(position, levelIndex, bag);
    return at(position);
}

} // namespace game
