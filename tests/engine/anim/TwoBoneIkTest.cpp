/*
 * Checks the two-bone limb solver and the look-at solver as pure geometry, without an engine.
 * SolveTwoBoneIk returns a correction and not a pose, so the tests pass it through
 * ApplyLimbCorrection and measure the limb that results.
 */
#include "engine/anim/TwoBoneIk.h"

#include <gtest/gtest.h>

namespace {

// Root, middle and end lie on one line with bones of length 1, so the reach is 2 and the pose
// itself suggests no side to bend to.
const engine::LimbPose kArm{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};

float Distance(const glm::vec3& a, const glm::vec3& b) {
    return glm::length(a - b);
}

TEST(TwoBoneIkTest, ReachesTargetsWithinReachAndKeepsBoneLengths) {
    // The distances from the root are about 1.41, 1.3, 1.22 and 1.90, all below the reach of 2.
    const glm::vec3 targets[] = {{1, 1, 0}, {0.5f, 0, 1.2f}, {-1, 0.5f, 0.5f}, {1.9f, 0.1f, 0}};
    for (const glm::vec3& target : targets) {
        const engine::LimbPose solved =
            engine::ApplyLimbCorrection(kArm, engine::SolveTwoBoneIk(kArm, target, 1.0f));
        EXPECT_LT(Distance(solved.end, target), 1e-3f) << target.x << "," << target.y << "," << target.z;
        EXPECT_NEAR(Distance(solved.root, solved.mid), 1.0f, 1e-4f);
        EXPECT_NEAR(Distance(solved.mid, solved.end), 1.0f, 1e-4f);
    }
}

TEST(TwoBoneIkTest, OutOfReachPointsAtTargetAndHintPicksTheBendSide) {
    // The target is 5 away, beyond the reach, so only the direction is checked. The root is at the
    // origin, which makes the normalised end that direction.
    const engine::LimbPose straight =
        engine::ApplyLimbCorrection(kArm, engine::SolveTwoBoneIk(kArm, {0, 5, 0}, 1.0f));
    EXPECT_GT(glm::normalize(straight.end).y, 0.999f);

    const glm::vec3 hint{0, 0, 1};
    // Bones of 1 and a target at distance 1 form an equilateral triangle, so the middle joint
    // stands 0.866 off the line. The hint turns that offset towards z.
    const engine::LimbPose bent =
        engine::ApplyLimbCorrection(kArm, engine::SolveTwoBoneIk(kArm, {1, 0, 0}, 1.0f, &hint));
    EXPECT_GT(bent.mid.z, 0.5f);
}

TEST(TwoBoneIkTest, WeightBlendsFromNoChangeToFullReach) {
    const glm::vec3 target{1, 1, 0};
    const engine::LimbPose none =
        engine::ApplyLimbCorrection(kArm, engine::SolveTwoBoneIk(kArm, target, 0.0f));
    EXPECT_LT(Distance(none.end, kArm.end), 1e-5f);
    const engine::LimbPose half =
        engine::ApplyLimbCorrection(kArm, engine::SolveTwoBoneIk(kArm, target, 0.5f));
    // Half weight is held only to lie between the two ends: not at the target, yet nearer than the
    // 1.41 it started from.
    EXPECT_GT(Distance(half.end, target), 1e-2f);
    EXPECT_LT(Distance(half.end, target), Distance(kArm.end, target));
}

TEST(LookAtTest, TurnsTowardsTargetWithinLimitAndWeight) {
    const glm::vec3 forward{0, 0, 1};
    const glm::quat full = engine::SolveLookAt({0, 0, 0}, forward, {1, 0, 0}, 1.0f);
    EXPECT_GT(glm::dot(full * forward, glm::vec3(1, 0, 0)), 0.999f);
    // The full turn from z to x is 90 degrees, so the limit of 45 cuts it in half.
    const glm::quat limited = engine::SolveLookAt({0, 0, 0}, forward, {1, 0, 0}, 1.0f, 45.0f);
    EXPECT_NEAR(glm::degrees(glm::angle(limited)), 45.0f, 0.01f);
    const glm::quat none = engine::SolveLookAt({0, 0, 0}, forward, {1, 0, 0}, 0.0f);
    EXPECT_NEAR(glm::angle(none), 0.0f, 1e-5f);
}

} // namespace
