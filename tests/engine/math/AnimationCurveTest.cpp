/*
 * Checks curve evaluation between keys, at keys and outside them, along with the factories and key
 * insertion. Expected values are worked out from the cubic Hermite form, in which each key has a
 * value and separate slopes for its incoming and outgoing side.
 */
#include "engine/math/AnimationCurve.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(AnimationCurveTest, HermiteHitsKeysAndAKnownMidpoint) {
    // From (0, 0) with slope 1 to (2, 1) with slope 0: at s = 0.5 the Hermite basis gives
    // 0.5 * 0 + 0.125 * 2 * 1 + 0.5 * 1 - 0.125 * 2 * 0 = 0.75.
    const engine::AnimationCurve curve({{2.0f, 1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f, 1.0f}});
    struct Case {
        float time;
        float expected;
    };
    const Case cases[] = {{0.0f, 0.0f}, {1.0f, 0.75f}, {2.0f, 1.0f}, {-3.0f, 0.0f}, {9.0f, 1.0f}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(curve.Evaluate(c.time), c.expected) << c.time;
    }
    EXPECT_EQ(curve.Keys().front().time, 0.0f);
}

TEST(AnimationCurveTest, FactoriesAndSteps) {
    const engine::AnimationCurve line = engine::AnimationCurve::Linear(0.0f, 1.0f, 4.0f, 3.0f);
    // The slope is (3 - 1) / (4 - 0) = 0.5, so time 1 gives 1 + 0.5 = 1.5.
    EXPECT_FLOAT_EQ(line.Evaluate(1.0f), 1.5f);
    EXPECT_FLOAT_EQ(line.Evaluate(3.0f), 2.5f);
    const engine::AnimationCurve ease = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
    // With flat ends the curve is 3s² - 2s³, and s = 0.25 gives 0.1875 - 0.03125 = 0.15625.
    EXPECT_FLOAT_EQ(ease.Evaluate(0.25f), 0.15625f);
    // Equal start and end times would make the slope a division by zero, so a single key with the
    // first value, 5, remains.
    EXPECT_EQ(engine::AnimationCurve::Linear(1.0f, 5.0f, 1.0f, 7.0f).Keys().size(), 1u);
    EXPECT_FLOAT_EQ(engine::AnimationCurve::Linear(1.0f, 5.0f, 1.0f, 7.0f).Evaluate(10.0f), 5.0f);
    EXPECT_EQ(engine::AnimationCurve().Evaluate(0.5f), 0.0f);

    // An infinite slope marks a step: the earlier value holds right up to the next key's time,
    // where the new value takes over.
    const float step = std::numeric_limits<float>::infinity();
    const engine::AnimationCurve stepped({{0.0f, 2.0f, 0.0f, step}, {1.0f, 8.0f, step, 0.0f}});
    EXPECT_EQ(stepped.Evaluate(0.99f), 2.0f);
    EXPECT_EQ(stepped.Evaluate(1.0f), 8.0f);
}

TEST(AnimationCurveTest, WrapModesOutsideTheKeys) {
    engine::AnimationCurve curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 2.0f);
    curve.SetPostWrapMode(engine::CurveWrapMode::Loop);
    curve.SetPreWrapMode(engine::CurveWrapMode::PingPong);
    // Loop takes the time modulo the length 2, so 2.5 becomes 0.5 and 5.5 becomes 1.5. PingPong
    // mirrors instead: -0.5 becomes 0.5, and -3 lies 3 into a there-and-back period of 4, which
    // folds to 4 - 3 = 1.
    EXPECT_FLOAT_EQ(curve.Evaluate(2.5f), 0.5f);
    EXPECT_FLOAT_EQ(curve.Evaluate(5.5f), 1.5f);
    EXPECT_FLOAT_EQ(curve.Evaluate(-0.5f), 0.5f);
    EXPECT_FLOAT_EQ(curve.Evaluate(-3.0f), 1.0f);
}

TEST(AnimationCurveTest, AddKeyKeepsOrderAndRefusesADuplicateTime) {
    engine::AnimationCurve curve;
    EXPECT_EQ(curve.AddKey(1.0f, 10.0f), 0);
    // The result is the index after sorting, so an earlier key also gets 0 and pushes the first
    // one back. A duplicate time gives -1 and leaves the stored value 4 untouched.
    EXPECT_EQ(curve.AddKey(0.0f, 0.0f), 0);
    EXPECT_EQ(curve.AddKey(0.5f, 4.0f), 1);
    EXPECT_EQ(curve.AddKey(0.5f, 9.0f), -1);
    ASSERT_EQ(curve.Keys().size(), 3u);
    EXPECT_EQ(curve.Keys()[1].value, 4.0f);
    EXPECT_EQ(curve.Evaluate(0.5f), 4.0f);
    EXPECT_EQ(curve.Evaluate(0.25f), 2.0f);
}

} // namespace
