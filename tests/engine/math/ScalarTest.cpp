/*
 * Compares scalar helpers with values worked out by hand. Most checks sit in one table whose calls
 * run while the table is built, and a loop then compares each result and names the failing row.
 * The tolerance of Approximately gets its own test, since it depends on the size of its arguments.
 */
#include "engine/math/Scalar.h"

#include <gtest/gtest.h>

namespace {

// One row of the table; the name is printed on failure, as all rows share one assertion.
struct ScalarCase {
    const char* name;
    float actual;
    float expected;
};

TEST(ScalarTest, HelpersMatchHandComputedValues) {
    // Less obvious rows: InverseLerp reversed is (12.5 - 20) / (10 - 20) = 0.75, PingPong falling
    // is 2 - (3 - 2) = 1, and SmoothStep quarter is 3 * 0.0625 - 2 * 0.015625 = 0.15625. A half
    // turn must give +180, not -180.
    const ScalarCase cases[] = {
        {"Lerp clamps above", engine::Lerp(2.0f, 4.0f, 1.5f), 4.0f},
        {"Lerp clamps below", engine::Lerp(2.0f, 4.0f, -1.0f), 2.0f},
        {"LerpUnclamped extrapolates", engine::LerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f},
        {"InverseLerp inside", engine::InverseLerp(10.0f, 20.0f, 15.0f), 0.5f},
        {"InverseLerp equal ends", engine::InverseLerp(3.0f, 3.0f, 7.0f), 0.0f},
        {"InverseLerp reversed", engine::InverseLerp(20.0f, 10.0f, 12.5f), 0.75f},
        {"Clamp int deduced from value", static_cast<float>(engine::Clamp(7, 0, 5)), 5.0f},
        {"Clamp01", engine::Clamp01(-0.2f), 0.0f},
        {"Repeat positive", engine::Repeat(7.5f, 3.0f), 1.5f},
        {"Repeat negative", engine::Repeat(-1.0f, 3.0f), 2.0f},
        {"Repeat zero length", engine::Repeat(5.0f, 0.0f), 0.0f},
        {"PingPong rising", engine::PingPong(1.5f, 2.0f), 1.5f},
        {"PingPong falling", engine::PingPong(3.0f, 2.0f), 1.0f},
        {"MoveTowards short step", engine::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f},
        {"MoveTowards no overshoot", engine::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f},
        {"MoveTowards down", engine::MoveTowards(0.0f, -10.0f, 4.0f), -4.0f},
        {"DeltaAngle across zero", engine::DeltaAngle(350.0f, 10.0f), 20.0f},
        {"DeltaAngle backwards", engine::DeltaAngle(10.0f, 350.0f), -20.0f},
        {"DeltaAngle half turn", engine::DeltaAngle(0.0f, 180.0f), 180.0f},
        {"SmoothStep middle", engine::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f},
        {"SmoothStep quarter", engine::SmoothStep(0.0f, 1.0f, 0.25f), 0.15625f},
    };
    for (const ScalarCase& c : cases) {
        EXPECT_FLOAT_EQ(c.actual, c.expected) << c.name;
    }
}

TEST(ScalarTest, ApproximatelyIsRelativeAndNearlyExactAtZero) {
    EXPECT_TRUE(engine::Approximately(1.0f, 1.0f + 5e-7f));
    EXPECT_FALSE(engine::Approximately(1.0f, 1.0f + 5e-6f));
    // A difference of 0.5 passes at a million because it is 5e-7 of the value, the same ratio as
    // in the first check.
    EXPECT_TRUE(engine::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_TRUE(engine::Approximately(0.0f, 0.0f));
    // Relative tolerance shrinks to almost nothing at zero, so even 1e-30 counts as different.
    EXPECT_FALSE(engine::Approximately(0.0f, 1e-30f));
    EXPECT_FALSE(engine::Approximately(0.1f + 0.2f, 0.31f));
}

} // namespace
