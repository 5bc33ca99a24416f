/*
 * Tests gradients whose colour keys and alpha keys are separate lists, each evaluated on its own
 * and joined into one colour. The cases cover blending, the fixed mode that steps between colours,
 * the limit on the number of keys, and what an empty list gives.
 */
#include "engine/math/Gradient.h"
#include "engine/log/Log.h"

#include "tests/engine/math/ExpectColorNear.h"

#include <gtest/gtest.h>

namespace {

// Both lists are deliberate test shapes: the colour keys are given in reverse order, so SetKeys
// has to sort them, and alpha fades from 1 to 0 by time 0.5, halfway through the colour blend.
engine::Gradient RedToBlueHalfFade() {
    engine::Gradient gradient;
    gradient.SetKeys({{engine::Color::Blue, 1.0f}, {engine::Color::Red, 0.0f}}, {{1.0f, 0.0f}, {0.0f, 0.5f}});
    return gradient;
}

TEST(GradientTest, BlendEvaluatesBetweenAndOutsideKeys) {
    const engine::Gradient gradient = RedToBlueHalfFade();
    EXPECT_EQ(gradient.ColorKeys().front().time, 0.0f);
    struct Case {
        float t;
        engine::Color expected;
    };
    // At 0.25 the colour is a quarter of the way to blue, while alpha is already half gone, since
    // its last key is at 0.5. Past that key alpha stays 0 although the colour goes on changing,
    // and times outside the keys hold the end values.
    const Case cases[] = {
        {-1.0f, engine::Color(1.0f, 0.0f, 0.0f, 1.0f)},   {0.0f, engine::Color(1.0f, 0.0f, 0.0f, 1.0f)},
        {0.25f, engine::Color(0.75f, 0.0f, 0.25f, 0.5f)}, {0.5f, engine::Color(0.5f, 0.0f, 0.5f, 0.0f)},
        {0.75f, engine::Color(0.25f, 0.0f, 0.75f, 0.0f)}, {2.0f, engine::Color(0.0f, 0.0f, 1.0f, 0.0f)},
    };
    for (const Case& c : cases) {
        ExpectColorNear(gradient.Evaluate(c.t), c.expected);
    }
    // With no keys set, the result is opaque white.
    ExpectColorNear(engine::Gradient().Evaluate(0.3f), engine::Color::White);
}

// In fixed mode a key's colour applies to the stretch that ends at its time, including that time
// itself: 0.2 is still red, 0.3 is already green. Before the first key its colour applies, and
// after the last key the last colour stays.
TEST(GradientTest, FixedHoldsEachKeyUpToItsTime) {
    engine::Gradient gradient;
    gradient.SetKeys({{engine::Color::Red, 0.2f}, {engine::Color::Green, 0.6f}, {engine::Color::Blue, 1.0f}},
                     {{1.0f, 0.0f}});
    gradient.SetMode(engine::GradientMode::Fixed);
    ExpectColorNear(gradient.Evaluate(0.1f), engine::Color::Red);
    ExpectColorNear(gradient.Evaluate(0.2f), engine::Color::Red);
    ExpectColorNear(gradient.Evaluate(0.3f), engine::Color::Green);
    ExpectColorNear(gradient.Evaluate(0.6f), engine::Color::Green);
    ExpectColorNear(gradient.Evaluate(0.61f), engine::Color::Blue);
    ExpectColorNear(gradient.Evaluate(5.0f), engine::Color::Blue);
}

TEST(GradientTest, MoreThanEightKeysAreCutWithAWarning) {
    engine::Log::SetConsoleEnabled(false);
    engine::LogCapture capture;
    std::vector<engine::GradientColorKey> keys;
    // Ten keys at times 0.0 to 0.9 go over the limit, so the list must be cut to kMaxKeys and a
    // warning must name the method.
    for (int i = 0; i < 10; ++i) {
        keys.push_back({engine::Color::White, static_cast<float>(i) / 10.0f});
    }
    engine::Gradient gradient;
    gradient.SetKeys(keys, {});
    EXPECT_EQ(gradient.ColorKeys().size(), engine::Gradient::kMaxKeys);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "Gradient::SetKeys"));
    // The alpha list passed above is empty, which has to mean fully opaque rather than
    // transparent.
    EXPECT_EQ(gradient.Evaluate(0.5f).a, 1.0f);
}

} // namespace
