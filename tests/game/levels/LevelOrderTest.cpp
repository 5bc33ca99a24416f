/*
 * Checks which level is played for an index, above all once the index runs past the end of the
 * list. LevelsConfig has a repeat rule of its own and also accepts a strategy, which tests call
 * through it or directly. The bag strategies draw positions without replacement and keep their
 * state in a key-value store, so tests inject a store and read or plant its text.
 */
#include "game/levels/LevelsConfig.h"
#include "game/levels/RepeatQueueLevelsConfig.h"
#include "game/levels/RepeatRandomHalfLevelsConfig.h"
#include "game/levels/RepeatRandomLevelsConfig.h"
#include "game/levels/RepeatRandomUniqueLevelsConfig.h"

#include "engine/random/Random.h"
#include "engine/store/MemoryKeyValueStore.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using Level = game::LevelsConfig::LevelConfig;

/// Ten levels "L0".."L9"; L0, L2, L4, L6, L8 and L9 may repeat.
std::vector<Level> TenLevels() {
    // The repeatable levels take positions 0 to 5 in the order L0, L2, L4, L6, L8, L9; expected
    // values below count in these positions, not in list indices.
    std::vector<Level> levels;
    for (int i = 0; i < 10; ++i) {
        levels.push_back({"L" + std::to_string(i), i % 2 == 0 || i == 9, {"s" + std::to_string(i)}});
    }
    return levels;
}

TEST(LevelOrderTest, TheListsOwnRuleRepeatsTheRepeatableLevelsInTurn) {
    game::LevelsConfig config;
    config.Levels = TenLevels();
    // Past the list, the position works out as (index - 10) % 6: 11 gives 1, L2; 15 gives 5, L9;
    // 16 wraps to 0, L0. A negative index gets the first level.
    const std::vector<std::pair<int, std::string>> table{{0, "L0"},  {9, "L9"},  {10, "L0"}, {11, "L2"},
                                                         {15, "L9"}, {16, "L0"}, {-3, "L0"}};
    for (const auto& [index, id] : table) {
        EXPECT_EQ(config.GetLevelConfig(index).LevelId, id) << "index " << index;
    }
}

TEST(LevelOrderTest, NoRepeatableLevelMeansTheLastLevelNotACrash) {
    game::LevelsConfig config;
    config.Levels = {{"A", false, {"a"}}, {"B", false, {"b"}}};
    EXPECT_EQ(config.GetLevelConfig(5).LevelId, "B");
    for (auto strategy : std::vector<std::shared_ptr<game::RepeatLevelsConfig>>{
             std::make_shared<game::RepeatQueueLevelsConfig>(),
             std::make_shared<game::RepeatRandomLevelsConfig>(),
             std::make_shared<game::RepeatRandomUniqueLevelsConfig>(),
             std::make_shared<game::RepeatRandomHalfLevelsConfig>()}) {
        config.SetRepeatLevels(strategy);
        EXPECT_EQ(config.GetLevelConfig(7).LevelId, "B");
    }
    // The strategy set last is still in place. An empty list yields a level without sub-levels, so
    // a caller has to check before taking the first one.
    config.Levels.clear();
    EXPECT_TRUE(config.GetLevelConfig(0).SubLevels.empty());
}

TEST(LevelOrderTest, TheQueueReturnsTheFirstEntryOfARepeatedId) {
    game::RepeatQueueLevelsConfig queue;
    const std::vector<Level> levels{{"A", false, {"a1"}}, {"B", true, {"b1"}}, {"B", true, {"b2"}}};
    // Index 3 falls on the first repeatable entry and index 4 on the second. Both carry the id
    // "B", and the first entry with that id is returned, so b2 is not reached.
    EXPECT_EQ(queue.GetRepeatLevel(3, levels).SubLevels.front(), "b1");
    EXPECT_EQ(queue.GetRepeatLevel(4, levels).SubLevels.front(), "b1");
}

TEST(LevelOrderTest, SeededRandomPicksAreFixedAndLeaveTheGlobalStream) {
    game::RepeatRandomLevelsConfig random;
    const std::vector<Level> levels = TenLevels();
    engine::Random::InitState(99);
    // Notes the first number the global stream yields after seed 99, then seeds again. Had a pick
    // drawn from that stream, the last Range call would no longer be its first draw.
    const int expectedNext = engine::Random::Range(0, 1000);
    engine::Random::InitState(99);
    std::vector<std::string> picks;
    for (int index = 10; index < 16; ++index) {
        picks.push_back(random.GetRepeatLevel(index, levels).LevelId);
        EXPECT_EQ(random.GetRepeatLevel(index, levels).LevelId, picks.back());
    }
    EXPECT_EQ(engine::Random::Range(0, 1000), expectedNext);
    // The same on every machine: the engine's generator, never a standard distribution.
    EXPECT_EQ(picks, (std::vector<std::string>{"L4", "L9", "L0", "L4", "L9", "L2"}));
}

TEST(LevelOrderTest, TheUniqueBagPlaysEveryRepeatableLevelOnceAndAnswersRepeatsWithoutDrawing) {
    auto store = std::make_shared<engine::MemoryKeyValueStore>();
    game::RepeatRandomUniqueLevelsConfig bag;
    bag.Inject(store);
    const std::vector<Level> levels = TenLevels();
    std::set<std::string> seen;
    // Six indices meet six repeatable levels, so six distinct ids mean that none came twice. The
    // stored text is compared as well, since a needless draw could use up the bag while still
    // returning the right level.
    for (int index = 10; index < 16; ++index) {
        const std::string first = bag.GetRepeatLevel(index, levels).LevelId;
        const std::string bagText = store->GetString("rrulc.rlik");
        EXPECT_EQ(bag.GetRepeatLevel(index, levels).LevelId, first);
        EXPECT_EQ(store->GetString("rrulc.rlik"), bagText) << "asking again must not draw";
        seen.insert(first);
    }
    EXPECT_EQ(seen.size(), 6u);
}

TEST(LevelOrderTest, TheUniqueBagReplaysThePreviousPickAfterAStepBack) {
    auto store = std::make_shared<engine::MemoryKeyValueStore>();
    game::RepeatRandomUniqueLevelsConfig bag;
    bag.Inject(store);
    const std::vector<Level> levels = TenLevels();
    // Index 13 is drawn ahead before 12 is asked for again, so the bag has to remember the pick
    // before its latest one, and going forward must not draw a new 13.
    const std::string played = bag.GetRepeatLevel(12, levels).LevelId;
    const std::string preloaded = bag.GetRepeatLevel(13, levels).LevelId;
    // A replay of level 12 from its result screen, then level 13 again.
    EXPECT_EQ(bag.GetRepeatLevel(12, levels).LevelId, played);
    EXPECT_EQ(bag.GetRepeatLevel(13, levels).LevelId, preloaded);
}

TEST(LevelOrderTest, AStoredBagThatIsNotPositionsIsDroppedPieceByPiece) {
    auto store = std::make_shared<engine::MemoryKeyValueStore>();
    // Only 3 is a usable position here: the other pieces are text, blank, negative, beyond the six
    // candidates or not whole. Position 3 is L6.
    store->SetString("rrulc.rlik", "x,,-1,99,3,4.5");
    game::RepeatRandomUniqueLevelsConfig bag;
    bag.Inject(store);
    EXPECT_EQ(bag.GetRepeatLevel(10, TenLevels()).LevelId, "L6");
    EXPECT_EQ(store->GetString("rrulc.rlik"), "");
}

TEST(LevelOrderTest, TheHalfBagDrawsItsFirstHalfFirstAndStepsBackToThePreviousPick) {
    auto store = std::make_shared<engine::MemoryKeyValueStore>();
    game::RepeatRandomHalfLevelsConfig bag;
    bag.Inject(store);
    std::vector<Level> levels;
    for (int i = 0; i < 5; ++i) {
        levels.push_back({"R" + std::to_string(i), true, {"r" + std::to_string(i)}});
    }
    std::vector<std::string> picks;
    // Five levels split into three and two: R0 to R2 come first, then R3 and R4. The order within
    // a half is left open, so the checks test membership only.
    for (int index = 5; index < 10; ++index) {
        picks.push_back(bag.GetRepeatLevel(index, levels).LevelId);
    }
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(picks[i] == "R0" || picks[i] == "R1" || picks[i] == "R2") << picks[i];
    }
    EXPECT_EQ(std::set<std::string>(picks.begin(), picks.end()).size(), 5u);
    EXPECT_EQ(bag.GetRepeatLevel(9, levels).LevelId, picks[4]);
    EXPECT_EQ(bag.GetRepeatLevel(8, levels).LevelId, picks[3]);
}

TEST(LevelOrderTest, TheHalfBagSkipsPositionsLeftFromALongerList) {
    auto store = std::make_shared<engine::MemoryKeyValueStore>();
    // Three levels allow positions 0 to 2, so 7 and 8 are passed over and 1 selects B.
    store->SetString("rrhlc.rlik", "7,8,1");
    game::RepeatRandomHalfLevelsConfig bag;
    bag.Inject(store);
    const std::vector<Level> levels{{"A", true, {"a"}}, {"B", true, {"b"}}, {"C", true, {"c"}}};
    EXPECT_EQ(bag.GetRepeatLevel(3, levels).LevelId, "B");
    EXPECT_EQ(store->GetInt("rrhlc.rlli"), 1);
}

} // namespace
