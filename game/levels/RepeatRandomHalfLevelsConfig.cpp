/*
 * Draws repeat levels from a bag kept in the store, so picks carry over from call to call. A level
 * index above the last one draws a new position; the same index returns the last pick, and a lower
 * one the pick before it. Bag and picks are positions in the filtered list, whose length can
 * change between calls, so they are range-checked before use.
 */
#include "game/levels/RepeatRandomHalfLevelsConfig.h"

#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/store/MemoryKeyValueStore.h"
#include "framework/utils/ArrayExt.h"
#include "game/levels/RepeatBagState.h"

#include <cmath>
#include <numeric>

namespace game {
namespace {

const auto kType = engine::TypeRegistration<RepeatRandomHalfLevelsConfig>("RepeatRandomHalfLevelsConfig")
                       .Base<RepeatLevelsConfig>()
                       .Interface<engine::IInjectable>();

constexpr int kMaxDraws = 50;

std::vector<int> Positions(int from, int to) {
    std::vector<int> positions;
    for (int i = from; i < to; ++i) {
        positions.push_back(i);
    }
    return positions;
}

std::vector<int> FilledBag(int n, int seed) {
    // The first half gets the extra position when n is odd: for n = 5 it holds 0, 1, 2 and the
    // second holds 3, 4. Each half is shuffled on its own.
    const int half = n <= 1 ? 1 : static_cast<int>(std::ceil(n * 0.5));
    std::vector<int> bag = framework::ArrayExt::Shuffle(Positions(0, half), seed);
    if (n - half >= 1) {
        const std::vector<int> second = framework::ArrayExt::Shuffle(Positions(half, n), seed);
        bag.insert(bag.end(), second.begin(), second.end());
    }
    return bag;
}

} // namespace

void RepeatRandomHalfLevelsConfig::InjectDependencies(engine::DiContainer& container) {
    container.InjectDeclared(*this);
}

RepeatRandomHalfLevelsConfig::LevelConfig
RepeatRandomHalfLevelsConfig::GetRepeatLevel(int levelIndex, const std::vector<LevelConfig>& levels) {
    if (levels.size() == 1) {
        return levels.front();
    }
    const std::vector<LevelConfig> repeatable = Repeatable(levels);
    if (repeatable.empty()) {
        return NoRepeatableLevel(levels, levelIndex, "RepeatRandomHalfLevelsConfig: GetRepeatLevel");
    }
    if (m_store == nullptr) {
        // Without an injected store, the picks last no longer than this object.
        m_store = std::make_shared<engine::MemoryKeyValueStore>();
    }
    const int n = static_cast<int>(repeatable.size());
    RepeatBagState state(m_store, "rrhlc");
    auto at = [&repeatable, n](int position) {
        return repeatable[static_cast<std::size_t>(position >= 0 && position < n ? position : 0)];
    };
    if (levelIndex == state.LastLevel()) {
        return at(state.LastIndex());
    }
    if (levelIndex < state.LastLevel()) {
        return at(state.PreviousIndex());
    }
    int position = 0;
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        // Positions left from a longer list are kept in the text until drawn, then skipped.
        std::vector<int> bag = RepeatBagState::Parse(m_store->GetString("rrhlc.rlik"));
        if (bag.empty()) {
            bag = FilledBag(n, levelIndex);
        }
        position = bag.front();
        bag.erase(bag.begin());
        // Stored before the range check, so a skipped position is already gone from the text that
        // the next pass parses.
        state.StorePick(position, levelIndex, bag);
        if (position >= 0 && position < n) {
            break;
        }
    }
    // When kMaxDraws passes find no position in range, this falls back to the first repeatable
    // level.
    return at(position);
}

} // namespace game
