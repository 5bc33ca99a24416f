/*
 * Checks the easing functions, which map a time from 0 to 1 to a progress value. A table pins
 * single points of many curves, and a loop checks the two ends of the whole enum range.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Ease;

struct EaseCase {
    Ease ease;
    float t;
    float expected;
};

class EaseValueTest : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseValueTest, KnownValue) {
    const EaseCase& c = GetParam();
    EXPECT_NEAR(engine::EvaluateEase(c.ease, c.t), c.expected, 1e-4f);
}

// The points can be worked out by hand: InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125. Flash rises
// to 1 at 0.2 and is back at 0 by 0.4; InFlash squares the time first, so it peaks at the root of
// 0.2, and at 0.2 it has got to 0.04 / 0.2 = 0.2.
INSTANTIATE_TEST_SUITE_P(
    Eases, EaseValueTest,
    ::testing::Values(EaseCase{Ease::Linear, 0.3f, 0.3f}, EaseCase{Ease::InQuad, 0.5f, 0.25f},
                      EaseCase{Ease::OutQuad, 0.5f, 0.75f}, EaseCase{Ease::InOutQuad, 0.25f, 0.125f},
                      EaseCase{Ease::InOutQuad, 0.75f, 0.875f}, EaseCase{Ease::InCubic, 0.5f, 0.125f},
                      EaseCase{Ease::OutCubic, 0.5f, 0.875f}, EaseCase{Ease::InQuart, 0.5f, 0.0625f},
                      EaseCase{Ease::OutQuint, 0.5f, 0.96875f},
                      EaseCase{Ease::OutSine, 0.5f, std::sqrt(0.5f)}, EaseCase{Ease::InOutSine, 0.5f, 0.5f},
                      EaseCase{Ease::InExpo, 0.5f, 0.03125f}, EaseCase{Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
                      EaseCase{Ease::OutBounce, 0.5f, 0.765625f}, EaseCase{Ease::InBack, 0.5f, -0.0876975f},
                      EaseCase{Ease::Flash, 0.2f, 1.0f}, EaseCase{Ease::Flash, 0.4f, 0.0f},
                      // The eased flashes reach their first peak later (in), earlier (out), and pass the
                      // middle swing at half time (in-out).
                      EaseCase{Ease::InFlash, std::sqrt(0.2f), 1.0f}, EaseCase{Ease::InFlash, 0.2f, 0.2f},
                      EaseCase{Ease::OutFlash, 1.0f - std::sqrt(0.8f), 1.0f},
                      EaseCase{Ease::InOutFlash, 0.5f, 0.5f}));

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    // Relies on the enum values being consecutive from Linear to InOutFlash; an ease added outside
    // that range would not be tested here.
    for (int i = static_cast<int>(Ease::Linear); i <= static_cast<int>(Ease::InOutFlash); ++i) {
        const auto ease = static_cast<Ease>(i);
        EXPECT_NEAR(engine::EvaluateEase(ease, 0.0f), 0.0f, 1e-5f) << "ease " << i;
        EXPECT_NEAR(engine::EvaluateEase(ease, 1.0f), 1.0f, 1e-5f) << "ease " << i;
    }
}

} // namespace
