/*
 * Covers angles, projections, length limits and damped motion on vectors, with the scalar form of
 * SmoothDamp tested beside the vector forms. Degenerate input such as a zero vector or a zero
 * normal has a defined result here rather than NaN. The damping tests run frame by frame, because
 * SmoothDamp keeps its state in the velocity the caller passes back in each time.
 */
#include "engine/math/Vector.h"
#include "engine/math/Axes.h"
#include "engine/math/SmoothDamp.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The tolerance is fixed at 1e-5, so callers with a larger expected error must round first.
void ExpectVecNear(const glm::vec3& actual, const glm::vec3& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-5f) << what;
}

struct SignedAngleCase {
    glm::vec3 from;
    glm::vec3 to;
    glm::vec3 axis;
    float expected;
};

// Swapping the two vectors or flipping the axis changes the sign. Opposite vectors have no turning
// direction and give +180, and a zero vector gives 0.
TEST(VectorTest, SignedAngleFollowsTheAxisConvention) {
    const SignedAngleCase cases[] = {
        {engine::kForward, engine::kRight, engine::kUp, 90.0f},
        {engine::kRight, engine::kForward, engine::kUp, -90.0f},
        {engine::kForward, engine::kRight, engine::kDown, -90.0f},
        {engine::kRight, engine::kUp, engine::kForward, 90.0f},
        {engine::kForward, glm::vec3(1.0f, 0.0f, 1.0f), engine::kUp, 45.0f},
        {engine::kForward, engine::kBack, engine::kUp, 180.0f},
        {engine::kForward, engine::kForward * 3.0f, engine::kUp, 0.0f},
        {glm::vec3(0.0f), engine::kRight, engine::kUp, 0.0f},
    };
    for (const SignedAngleCase& c : cases) {
        EXPECT_NEAR(engine::SignedAngle(c.from, c.to, c.axis), c.expected, 1e-3f);
    }
    EXPECT_NEAR(engine::Angle(engine::kUp, glm::vec3(1.0f, 1.0f, 0.0f)), 45.0f, 1e-3f);
}

TEST(VectorTest, ProjectionsSplitAVector) {
    const glm::vec3 v(3.0f, 4.0f, 5.0f);
    ExpectVecNear(engine::ProjectOnPlane(v, engine::kUp), glm::vec3(3.0f, 0.0f, 5.0f), "on floor");
    // The normal has length 7, so its squared length must be divided out: 35 / 49 * 7 = 5 is
    // removed from z.
    ExpectVecNear(engine::ProjectOnPlane(v, glm::vec3(0.0f, 0.0f, 7.0f)), glm::vec3(3.0f, 4.0f, 0.0f),
                  "long normal");
    ExpectVecNear(engine::ProjectOnPlane(v, glm::vec3(0.0f)), v, "zero normal keeps v");
    ExpectVecNear(engine::Project(v, glm::vec3(2.0f, 0.0f, 0.0f)), glm::vec3(3.0f, 0.0f, 0.0f), "onto x");
    ExpectVecNear(engine::Project(v, glm::vec3(0.0f)), glm::vec3(0.0f), "onto zero");
    // Projection and plane part must sum to v, which is also why a zero normal gives zero for one
    // and v for the other.
    ExpectVecNear(engine::Project(v, engine::kUp) + engine::ProjectOnPlane(v, engine::kUp), v,
                  "parts add up");
}

TEST(VectorTest, LengthHelpers) {
    ExpectVecNear(engine::NormalizeSafe(glm::vec3(0.0f, 0.0f, 5.0f)), engine::kForward, "normalize");
    ExpectVecNear(engine::NormalizeSafe(glm::vec3(0.0f)), glm::vec3(0.0f), "zero stays zero");
    // Lengths as small as 1e-6 count as zero, so noise is not blown up into a unit direction.
    ExpectVecNear(engine::NormalizeSafe(glm::vec3(1e-6f, 0.0f, 0.0f)), glm::vec3(0.0f), "tiny is zero");
    // Length 5 cut to 2.5 halves each component and keeps the direction.
    ExpectVecNear(engine::ClampMagnitude(glm::vec3(3.0f, 4.0f, 0.0f), 2.5f), glm::vec3(1.5f, 2.0f, 0.0f),
                  "clamp");
    ExpectVecNear(engine::ClampMagnitude(glm::vec3(3.0f, 4.0f, 0.0f), 9.0f), glm::vec3(3.0f, 4.0f, 0.0f),
                  "short");
    ExpectVecNear(engine::MoveTowards(glm::vec3(0.0f), glm::vec3(0.0f, 10.0f, 0.0f), 4.0f),
                  glm::vec3(0.0f, 4.0f, 0.0f), "move");
    ExpectVecNear(engine::MoveTowards(glm::vec3(0.0f), glm::vec3(0.0f, 1.0f, 0.0f), 4.0f), engine::kUp,
                  "arrive");
}

TEST(VectorTest, SmoothDampConvergesWithoutOvershoot) {
    float value = 0.0f;
    float velocity = 0.0f;
    glm::vec3 point(0.0f);
    glm::vec3 pointVelocity(0.0f);
    const glm::vec3 target(10.0f, -10.0f, 5.0f);
    float previous = value;
    // 120 frames of 1/60 s are 2 s, more than six times the smoothing time of 0.3 s.
    for (int frame = 0; frame < 120; ++frame) {
        value = engine::SmoothDamp(value, 10.0f, velocity, 0.3f, 1.0f / 60.0f);
        point = engine::SmoothDamp(point, target, pointVelocity, 0.3f, 1.0f / 60.0f);
        EXPECT_LE(value, 10.0f);
        // With a fixed target and no starting speed the value may not step back, so any
        // oscillation fails.
        EXPECT_GE(value, previous);
        previous = value;
    }
    EXPECT_NEAR(value, 10.0f, 0.01f);
    // Rounded to hundredths first, because what remains of the approach can exceed the helper's
    // tolerance.
    ExpectVecNear(glm::round(point * 100.0f) / 100.0f, target, "vector converges");
    // After smoothTime a critically damped spring with omega = 2 / smoothTime is 1 - 3 / e^2 (59 %) there.
    float halfway = 0.0f;
    float halfwayVelocity = 0.0f;
    // 18 frames of 1/60 s are exactly the smoothing time, and the expected value is about 5.94.
    for (int frame = 0; frame < 18; ++frame) {
        halfway = engine::SmoothDamp(halfway, 10.0f, halfwayVelocity, 0.3f, 1.0f / 60.0f);
    }
    EXPECT_NEAR(halfway, 10.0f * (1.0f - 3.0f * std::exp(-2.0f)), 0.1f);
}

TEST(VectorTest, SmoothDampHonoursMaxSpeedZeroStepAndOvershoot) {
    float velocity = 0.0f;
    // A top speed of 5 for 0.1 s allows a move of at most 0.5, although the target is 100 away.
    const float step = engine::SmoothDamp(0.0f, 100.0f, velocity, 1.0f, 0.1f, 5.0f);
    EXPECT_LE(step, 0.5f + 1e-4f);
    float stillVelocity = 2.0f;
    // A step of zero seconds must change nothing. Value and target are equal, so this also shows
    // that the velocity is not cleared as if the value had just arrived.
    EXPECT_EQ(engine::SmoothDamp(3.0f, 3.0f, stillVelocity, 0.2f, 0.0f), 3.0f);
    EXPECT_EQ(stillVelocity, 2.0f);
    // Arriving fast, the spring would carry past the target: it stops there instead.
    glm::vec2 planarVelocity(100.0f, 0.0f);
    const glm::vec2 planar =
        engine::SmoothDamp(glm::vec2(0.0f), glm::vec2(1.0f, 0.0f), planarVelocity, 1.0f, 0.1f);
    EXPECT_FLOAT_EQ(planar.x, 1.0f);
    // The velocity is cleared on arrival, or the next frame would carry the point past the target.
    EXPECT_FLOAT_EQ(planarVelocity.x, 0.0f);
}

} // namespace
