/*
 * Plays jump, punch, shake, path and look-at tweens over a few hand-stepped frames and checks
 * where the target ends up. Most tests move m_position through the accessors built by Read() and
 * Write(), while the rotation tests capture a local quaternion. Frame() moves the clock and the
 * manager together, so a tween's progress is the sum of the frame times passed since it was made.
 */
#include "TweenFixture.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <vector>

namespace {

using engine::Tween;

/// A position the shape tweens move, with its accessors.
class ShapeTweenTest : public TweenFixture {
protected:
    Tween::Vector3Getter Read() {
        return [this] { return m_position; };
    }
    Tween::Vector3Setter Write() {
        return [this](const glm::vec3& v) { m_position = v; };
    }
    // The tolerance bounds the straight-line distance rather than each axis, and a failure prints
    // the position reached.
    void ExpectAt(const glm::vec3& expected, float tolerance = 1e-4f) {
        EXPECT_LT(glm::distance(m_position, expected), tolerance)
            << m_position.x << ", " << m_position.y << ", " << m_position.z;
    }

    glm::vec3 m_position{0.0f};
};

TEST_F(ShapeTweenTest, JumpRisesByItsPowerHalfwayAndLandsOnTheEnd) {
    Tween::Jump(Read(), Write(), glm::vec3(4.0f, 0.0f, 0.0f), 2.0f, 1, 1.0f);
    // No ease is set, yet x is at 2 of 4 here: the travel is even while the height peaks at the
    // full power of 2.
    Frame(0.5f);
    ExpectAt(glm::vec3(2.0f, 2.0f, 0.0f));
    Frame(0.5f);
    ExpectAt(glm::vec3(4.0f, 0.0f, 0.0f));
}

TEST_F(ShapeTweenTest, TwoJumpsTouchDownHalfway) {
    // Each hop lasts 0.5 s and covers 2 units, so 0.25 s is the first peak and 0.5 s the landing
    // between the hops.
    Tween::Jump(Read(), Write(), glm::vec3(4.0f, 0.0f, 0.0f), 1.0f, 2, 1.0f);
    Frame(0.25f);
    ExpectAt(glm::vec3(1.0f, 1.0f, 0.0f));
    Frame(0.25f);
    ExpectAt(glm::vec3(2.0f, 0.0f, 0.0f));
}

TEST_F(ShapeTweenTest, PunchSwingsOutAndComesBack) {
    m_position = glm::vec3(1.0f);
    Tween::Punch(Read(), Write(), glm::vec3(0.0f, 1.0f, 0.0f), 1.0f, 1, 1.0f);
    Frame(0.25f);
    EXPECT_GT(m_position.y, 1.5f);
    Frames(3, 0.25f);
    ExpectAt(glm::vec3(1.0f));
}

TEST_F(ShapeTweenTest, ShakeStaysWithinItsStrengthAndEndsAtTheStart) {
    m_position = glm::vec3(5.0f);
    engine::ShakeTween::Settings settings;
    settings.strength = glm::vec3(0.5f);
    settings.vibrato = 10;
    settings.randomness = 60.0f;
    settings.fadeOut = false;
    Tween::Shake(Read(), Write(), 1.0f, settings);
    float largest = 0.0f;
    // Nineteen frames reach 0.95 s, so the loop samples only a running shake; the twentieth frame
    // below ends it. With fadeOut off, the return to 5 cannot come from the shake dying down.
    for (int i = 0; i < 19; ++i) {
        Frame(0.05f);
        const glm::vec3 offset = m_position - glm::vec3(5.0f);
        largest = std::max(largest, std::max({std::abs(offset.x), std::abs(offset.y), std::abs(offset.z)}));
    }
    EXPECT_GT(largest, 0.05f);
    EXPECT_LE(largest, 0.5f + 1e-4f);
    Frame(0.05f);
    ExpectAt(glm::vec3(5.0f));
}

TEST_F(ShapeTweenTest, ShakeRepeatsExactlyWithTheSameRandomSource) {
    auto sequenceOf = [this](std::uint32_t seed) {
        // The state is shared, so copies of the lambda advance one sequence instead of each
        // restarting from the seed.
        auto state = std::make_shared<std::uint32_t>(seed);
        auto random = [state] {
            *state = *state * 1664525u + 1013904223u;
            // Dropping 8 bits leaves 24, which a float holds exactly; dividing by 2^24 gives a
            // value from 0 up to but not including 1.
            return static_cast<float>(*state >> 8) / 16777216.0f;
        };
        m_position = glm::vec3(0.0f);
        Tween::Shake(Read(), Write(), 0.5f, {}, random);
        std::vector<glm::vec3> positions;
        // Five frames of 0.1 s cover the whole 0.5 s shake, so the next call does not overlap with
        // this one.
        for (int i = 0; i < 5; ++i) {
            Frame(0.1f);
            positions.push_back(m_position);
        }
        return positions;
    };
    EXPECT_EQ(sequenceOf(7), sequenceOf(7));
    EXPECT_NE(sequenceOf(7), sequenceOf(8));
}

TEST_F(ShapeTweenTest, LinearPathMovesAtAnEvenSpeedThroughItsPoints) {
    Tween::Path(Read(), Write(), {glm::vec3(1.0f, 0.0f, 0.0f), glm::vec3(1.0f, 3.0f, 0.0f)}, 1.0f)
        .SetEase(engine::Ease::Linear);
    // The path starts at the current position, so its legs are 1 and 3 long, 4 in all. A quarter
    // of the time covers 1 unit, the first corner; three quarters cover 3, which is 2 units up the
    // second leg.
    Frame(0.25f);
    ExpectAt(glm::vec3(1.0f, 0.0f, 0.0f));
    Frame(0.5f);
    ExpectAt(glm::vec3(1.0f, 2.0f, 0.0f));
    Frame(0.25f);
    ExpectAt(glm::vec3(1.0f, 3.0f, 0.0f));
}

TEST_F(ShapeTweenTest, CurvedPathPassesThroughEveryPoint) {
    const std::vector<glm::vec3> points{glm::vec3(1.0f, 1.0f, 0.0f), glm::vec3(2.0f, 0.0f, 0.0f)};
    Tween::Path(Read(), Write(), points, 1.0f, engine::PathType::CatmullRom).SetEase(engine::Ease::Linear);
    // Frames need not land exactly on the middle point, so the nearest sample is kept and given a
    // small margin.
    float closestToMiddle = 1e9f;
    for (int i = 0; i < 100; ++i) {
        Frame(0.01f);
        closestToMiddle = std::min(closestToMiddle, glm::distance(m_position, points[0]));
    }
    EXPECT_LT(closestToMiddle, 0.03f);
    ExpectAt(points[1]);
}

TEST_F(ShapeTweenTest, LookAtTurnsForwardTowardTheTarget) {
    // glm takes w first, so this is the identity rotation, with forward along +Z.
    glm::quat rotation(1.0f, 0.0f, 0.0f, 0.0f);
    Tween::LookAt([&] { return rotation; }, [&](const glm::quat& q) { rotation = q; }, glm::vec3(0.0f),
                  glm::vec3(5.0f, 0.0f, 0.0f), 1.0f);
    Frame(1.0f);
    const glm::vec3 forward = rotation * glm::vec3(0.0f, 0.0f, 1.0f);
    // The rotated vector has unit length, so x near 1 leaves almost nothing for y and z.
    EXPECT_NEAR(forward.x, 1.0f, 1e-4f);
}

TEST_F(ShapeTweenTest, APathTurnsItsTargetAlongTheWay) {
    glm::quat rotation(1.0f, 0.0f, 0.0f, 0.0f);
    const auto forward = [&] { return rotation * glm::vec3(0.0f, 0.0f, 1.0f); };
    // Along +X, then up and along +Z.
    Tween::Path(Read(), Write(), {glm::vec3(2.0f, 0.0f, 0.0f), glm::vec3(2.0f, 2.0f, 2.0f)}, 1.0f)
        .SetEase(engine::Ease::Linear)
        .SetOrientToPath([&](const glm::quat& q) { rotation = q; });
    // The legs are 2 and about 2.83 long: a quarter of the way is 1.21, on the first leg, and
    // three quarters is 3.62, on the second.
    Frame(0.25f);
    EXPECT_LT(glm::distance(forward(), glm::vec3(1.0f, 0.0f, 0.0f)), 1e-3f);
    Frame(0.5f);
    EXPECT_LT(glm::distance(forward(), glm::normalize(glm::vec3(0.0f, 1.0f, 1.0f))), 1e-3f);
    Frame(0.25f);
    // At the very end it keeps facing the way it came in.
    EXPECT_LT(glm::distance(forward(), glm::normalize(glm::vec3(0.0f, 1.0f, 1.0f))), 1e-3f);

    // Upright, the climb only turns it about up.
    m_position = glm::vec3(0.0f);
    Tween::Path(Read(), Write(), {glm::vec3(0.0f, 3.0f, 3.0f)}, 1.0f)
        .SetEase(engine::Ease::Linear)
        .SetOrientToPath([&](const glm::quat& q) { rotation = q; }, engine::PathOrientation::Upright);
    // rotation still holds the upward tilt from the first path, so a level forward here shows that
    // the second path has written it.
    Frame(0.5f);
    EXPECT_LT(glm::distance(forward(), glm::vec3(0.0f, 0.0f, 1.0f)), 1e-3f);
    EXPECT_NEAR((rotation * glm::vec3(0.0f, 1.0f, 0.0f)).y, 1.0f, 1e-4f);
}

} // namespace
