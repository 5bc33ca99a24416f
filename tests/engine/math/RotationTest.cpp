/*
 * Pins the rotation conventions by turning the named axes and comparing where they land. Angles
 * are in degrees, and rotations are compared by the angle between them rather than by their
 * components, because q and -q are the same rotation. Round trips, degenerate directions and
 * interpolation limits build on the axis checks in the first test.
 */
#include "engine/math/Rotation.h"
#include "engine/math/Axes.h"

#include <gtest/gtest.h>

namespace {

void ExpectVecNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(RotationTest, EulerTurnsAxesAsExpected) {
    ExpectVecNear(engine::Euler(0.0f, 90.0f, 0.0f) * engine::kForward, engine::kRight);
    ExpectVecNear(engine::Euler(90.0f, 0.0f, 0.0f) * engine::kForward, engine::kDown);
    ExpectVecNear(engine::Euler(0.0f, 0.0f, 90.0f) * engine::kRight, engine::kUp);
    // z first, then x, then y: the roll does not move forward, the pitch then yaw do.
    ExpectVecNear(engine::Euler(90.0f, 90.0f, 0.0f) * engine::kUp, engine::kRight);
    // Roll first takes right to up, which yaw then leaves alone. With yaw first, right would go to
    // back and stay there.
    ExpectVecNear(engine::Euler(0.0f, 90.0f, 90.0f) * engine::kRight, engine::kUp);
    ExpectVecNear(engine::AngleAxis(90.0f, engine::kUp) * engine::kForward, engine::kRight);
}

TEST(RotationTest, EulerRoundTripsThroughTheQuaternion) {
    const glm::vec3 cases[] = {
        {10.0f, 20.0f, 30.0f}, {350.0f, 200.0f, 5.0f},  {45.0f, 0.0f, 0.0f},
        {0.0f, 0.0f, 0.0f},    {80.0f, 300.0f, 170.0f},
    };
    // Angles come back in 0 to 360, so the inputs are written in that range, and a zero must not
    // return as 360.
    for (const glm::vec3& degrees : cases) {
        ExpectVecNear(engine::ToEuler(engine::Euler(degrees)), degrees, 1e-2f);
    }
    // Negative input comes back wrapped: -30 becomes 330 and -90 becomes 270.
    ExpectVecNear(engine::ToEuler(engine::Euler(-30.0f, -90.0f, 0.0f)), glm::vec3(330.0f, 270.0f, 0.0f),
                  1e-2f);
    // Straight down: only the combined turn survives; it must still turn the same way.
    const glm::quat locked = engine::Euler(90.0f, 30.0f, 10.0f);
    // At pitch 90 the roll axis points down, so roll 10 undoes 10 of yaw 30: (90, 20, 0) is the
    // same rotation.
    const glm::vec3 lockedAngles = engine::ToEuler(locked);
    EXPECT_NEAR(lockedAngles.z, 0.0f, 1e-3f);
    EXPECT_LT(engine::Angle(engine::Euler(lockedAngles), locked), 0.1f);
}

TEST(RotationTest, LookRotationPointsForwardAndKeepsUp) {
    const glm::vec3 forwards[] = {engine::kRight, glm::vec3(1.0f, 0.0f, 1.0f), glm::vec3(0.3f, -0.5f, -2.0f)};
    for (const glm::vec3& forward : forwards) {
        const glm::quat look = engine::LookRotation(forward);
        ExpectVecNear(look * engine::kForward, glm::normalize(forward));
        // A level right axis means no roll, and the next check rules out the upside-down solution.
        EXPECT_NEAR((look * engine::kRight).y, 0.0f, 1e-5f);
        EXPECT_GT((look * engine::kUp).y, 0.0f);
    }
    // Forward is parallel to the default up here, so up cannot fix the roll. The direction must
    // still come out right.
    ExpectVecNear(engine::LookRotation(engine::kUp) * engine::kForward, engine::kUp);
    ExpectVecNear(engine::LookRotation(engine::kForward, engine::kRight) * engine::kUp, engine::kRight);
}

TEST(RotationTest, FromToAndRotateTowards) {
    ExpectVecNear(engine::FromToRotation(engine::kUp, engine::kRight) * engine::kUp, engine::kRight);
    // Opposite vectors have a zero cross product and so no unique turning axis. The doubled length
    // also shows that the inputs need not be unit vectors.
    ExpectVecNear(engine::FromToRotation(engine::kForward, engine::kBack * 2.0f) * engine::kForward,
                  engine::kBack);
    // The glm constructor takes w first, so this is the identity.
    const glm::quat identity(1.0f, 0.0f, 0.0f, 0.0f);
    const glm::quat target = engine::Euler(0.0f, 90.0f, 0.0f);
    const glm::quat step = engine::RotateTowards(identity, target, 30.0f);
    EXPECT_NEAR(engine::Angle(identity, step), 30.0f, 1e-2f);
    // The limit of 500 exceeds the 90 degrees to go, so the step ends on the target instead of
    // passing it.
    EXPECT_NEAR(engine::Angle(engine::RotateTowards(identity, target, 500.0f), target), 0.0f, 1e-2f);
    EXPECT_NEAR(engine::Angle(engine::Slerp(identity, target, 0.5f), identity), 45.0f, 1e-2f);
    EXPECT_NEAR(engine::Angle(engine::Slerp(identity, target, 3.0f), target), 0.0f, 1e-2f);
}

TEST(RotationTest, LerpTakesTheShortWayAndClamps) {
    const glm::quat identity(1.0f, 0.0f, 0.0f, 0.0f);
    const glm::quat target = engine::Euler(0.0f, 90.0f, 0.0f);
    // A half turn of a quarter turn: equal weights, so exactly halfway.
    EXPECT_NEAR(engine::Angle(engine::Lerp(identity, target, 0.5f), identity), 45.0f, 1e-2f);
    // The same rotation written with the opposite sign still blends the short way.
    EXPECT_NEAR(engine::Angle(engine::Lerp(identity, -target, 0.5f), identity), 45.0f, 1e-2f);
    EXPECT_NEAR(engine::Angle(engine::Lerp(identity, target, 2.0f), target), 0.0f, 1e-2f);
    // A plain weighted sum at 0.3 would have length sqrt(0.49 + 0.09 + 0.42 * cos 45) = 0.94, so
    // the result has to be normalized.
    EXPECT_NEAR(glm::length(engine::Lerp(identity, target, 0.3f)), 1.0f, 1e-6f);
}

} // namespace
