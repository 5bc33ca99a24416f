/*
 * Checks 2D noise three ways: a sweep over many points for range, slope and spread, exact results
 * at lattice points and for unusable input, and pinned values that catch a changed gradient table
 * or fade curve.
 */
#include "engine/math/PerlinNoise.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(PerlinNoiseTest, StaysInRangeIsSmoothAndVaries) {
    // The extremes start at the opposite ends of the range, so the first sample replaces both.
    float lowest = 1.0f;
    float highest = 0.0f;
    for (int i = 0; i < 4000; ++i) {
        const float x = static_cast<float>(i) * 0.0731f - 100.0f;
        const float y = static_cast<float>(i % 97) * 0.113f;
        const float value = engine::PerlinNoise(x, y);
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        lowest = std::fmin(lowest, value);
        highest = std::fmax(highest, value);
        // A step of 0.001 may change the result by at most 0.01, so a jump at a cell border fails
        // here.
        EXPECT_NEAR(engine::PerlinNoise(x + 1e-3f, y), value, 0.01f);
    }
    EXPECT_LT(lowest, 0.25f);
    EXPECT_GT(highest, 0.75f);
}

TEST(PerlinNoiseTest, LatticePointsAndBadInput) {
    EXPECT_FLOAT_EQ(engine::PerlinNoise(3.0f, -7.0f), 0.5f);
    EXPECT_FLOAT_EQ(engine::PerlinNoise(std::numeric_limits<float>::quiet_NaN(), 1.0f), 0.5f);
    // At 1e30 a float has no fractional part left and is far outside integer range, so the neutral
    // 0.5 is expected, as for NaN.
    EXPECT_FLOAT_EQ(engine::PerlinNoise(1e30f, 1.0f), 0.5f);
}

TEST(PerlinNoiseTest, ValuesArePinnedSoEveryPlatformAndRunDrawsTheSame) {
    // On the row y = 0 only the two lower corners count: gradients (1, 1) at (0, 0) and (0, 1) at
    // (1, 0) give 0.5 + 0.5 * (0.25 * (1 - fade(0.25))) with fade(0.25) = 0.103515625.
    EXPECT_NEAR(engine::PerlinNoise(0.25f, 0.0f), 0.612060546875f, 1e-6f);
    EXPECT_NEAR(engine::PerlinNoise(12.34f, 56.78f), 0.3696857f, 1e-6f);
    EXPECT_NEAR(engine::PerlinNoise(-3.25f, 7.75f), 0.3263760f, 1e-6f);
}

} // namespace
