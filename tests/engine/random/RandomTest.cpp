/*
 * Pins down the random generator: exact sequences for given seeds, saving and restoring of state,
 * the bounds of ranges and the spread of values. Each draw moves the state on, so the expected
 * numbers depend on the order and number of draws before them. Most tests own a RandomGenerator;
 * the replay test uses the shared engine::Random and therefore seeds it first.
 */
#include "engine/random/Random.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <cmath>
#include <limits>
#include <set>
#include <vector>

namespace {

// Takes the generator by reference, so the draws advance the caller's own state.
std::vector<std::uint32_t> RawDraws(engine::RandomGenerator& generator, int count) {
    std::vector<std::uint32_t> values;
    for (int i = 0; i < count; ++i) {
        values.push_back(generator.NextUInt());
    }
    return values;
}

// The numbers below were computed outside C++; a change of platform, compiler or algorithm that
// moves them breaks every seeded level pick and replay.
TEST(RandomTest, SeedFixesTheSequenceOnEveryPlatform) {
    engine::RandomGenerator generator(42);
    EXPECT_EQ(RawDraws(generator, 4),
              (std::vector<std::uint32_t>{4076870683u, 2922739962u, 1700172395u, 2620808347u}));
    engine::RandomGenerator negativeSeed(-5);
    EXPECT_EQ(RawDraws(negativeSeed, 2), (std::vector<std::uint32_t>{1539403146u, 1789011435u}));

    // A fresh generator with the same seed shows how floats relate to raw draws. The first raw
    // value, 4076870683, has 7195 in its low 23 bits, and 7195 / 8388607 is about 0.00085771.
    engine::RandomGenerator values(42);
    EXPECT_FLOAT_EQ(values.Value(), 0.00085771094f);
    EXPECT_FLOAT_EQ(values.Value(), 0.41775446f);
    EXPECT_FLOAT_EQ(values.Value(), 0.6763434f);

    engine::RandomGenerator dice(7);
    std::vector<int> rolls;
    for (int i = 0; i < 8; ++i) {
        rolls.push_back(dice.Range(0, 6));
    }
    EXPECT_EQ(rolls, (std::vector<int>{2, 4, 5, 4, 4, 1, 0, 3}));
}

TEST(RandomTest, SavedStateReplaysTheDrawsAndLeavesOthersUndisturbed) {
    engine::Random::InitState(1234);
    // One draw is thrown away so that the saved state lies in the middle of a sequence and not
    // right at the seed.
    engine::Random::Value();
    const engine::RandomState saved = engine::Random::State();
    const float first = engine::Random::Value();
    const float second = engine::Random::Value();
    engine::Random::SetState(saved);

    // A seeded draw in between, as a repeatable level pick does: save, seed, draw, restore.
    const engine::RandomState outer = engine::Random::State();
    engine::Random::InitState(99);
    const int pick = engine::Random::Range(0, 1000);
    engine::Random::SetState(outer);

    // Exact equality is right for these floats: the same state has to give the same bits, and the
    // seeded pick in between must leave no trace.
    EXPECT_EQ(engine::Random::Value(), first);
    EXPECT_EQ(engine::Random::Value(), second);
    engine::Random::InitState(99);
    EXPECT_EQ(engine::Random::Range(0, 1000), pick);
}

TEST(RandomTest, ZeroStateIsRefused) {
    engine::Log::SetConsoleEnabled(false);
    engine::LogCapture capture;
    engine::RandomGenerator generator(5);
    const engine::RandomState before = generator.State();
    // A default-constructed state is refused with an error, and the generator keeps the state it
    // had.
    generator.SetState(engine::RandomState{});
    EXPECT_EQ(generator.State(), before);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "RandomGenerator::SetState"));
}

TEST(RandomTest, IntegerRangeExcludesTheUpperBound) {
    engine::RandomGenerator generator(3);
    struct Case {
        int min;
        int max;
        int lowest;
        int highest;
    };
    // With the bounds reversed, the first is still included and the second left out: Range(5, 2)
    // gives 3, 4 or 5.
    const Case cases[] = {{0, 3, 0, 2}, {-2, 2, -2, 1}, {5, 2, 3, 5}, {10, 11, 10, 10}};
    for (const Case& c : cases) {
        std::set<int> seen;
        // At most four values are possible per case, so 2000 draws hit each of them with near
        // certainty, and the fixed seed makes the result repeatable.
        for (int i = 0; i < 2000; ++i) {
            seen.insert(generator.Range(c.min, c.max));
        }
        EXPECT_EQ(*seen.begin(), c.lowest) << c.min << ".." << c.max;
        EXPECT_EQ(*seen.rbegin(), c.highest) << c.min << ".." << c.max;
        // Together with the lowest and highest value, the count shows that no number in between is
        // missing.
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.highest - c.lowest + 1));
    }
    EXPECT_EQ(generator.Range(7, 7), 7);
    // The distance between these bounds does not fit into an int, so the width of the range must
    // not be computed in one.
    const int wide = generator.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    EXPECT_LT(wide, std::numeric_limits<int>::max());
}

TEST(RandomTest, FloatsAndShapesStayInTheirSets) {
    engine::RandomGenerator generator(11);
    // Both start at the opposite end of the range, so the first draws replace them.
    float lowest = 1.0f;
    float highest = 0.0f;
    glm::vec3 sphereSum(0.0f);
    for (int i = 0; i < 5000; ++i) {
        const float value = generator.Value();
        lowest = std::fmin(lowest, value);
        highest = std::fmax(highest, value);
        const float ranged = generator.Range(-2.0f, 3.0f);
        // Unlike the integer form, the float range may return its upper bound.
        EXPECT_TRUE(ranged >= -2.0f && ranged <= 3.0f);
        EXPECT_LE(glm::length(generator.InsideUnitSphere()), 1.0f);
        EXPECT_LE(glm::length(generator.InsideUnitCircle()), 1.0f);
        const glm::vec3 onSphere = generator.OnUnitSphere();
        EXPECT_NEAR(glm::length(onSphere), 1.0f, 1e-5f);
        // The sum of 5000 independent unit vectors has a typical length near the square root of
        // 5000, about 71. Divided by 5000 that is roughly 0.014, well under the limit of 0.05 used
        // below.
        sphereSum += onSphere;
        EXPECT_NEAR(glm::length(generator.Rotation()), 1.0f, 1e-5f);
    }
    EXPECT_GE(lowest, 0.0f);
    EXPECT_LE(highest, 1.0f);
    // With 5000 even draws, missing the lowest or highest hundredth of the range is practically
    // impossible, so these limits catch a generator that does not use its full span.
    EXPECT_LT(lowest, 0.01f);
    EXPECT_GT(highest, 0.99f);
    // Uniform directions average out near the centre.
    EXPECT_LT(glm::length(sphereSum / 5000.0f), 0.05f);
}

} // namespace
