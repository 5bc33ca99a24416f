/*
 * Checks how a path is evaluated and travelled. The curve tests cover a single cubic segment:
 * position, tangent and the search for the nearest parameter. The path tests build on that with
 * segments named by the control index they start at (0 and 3 on the default path), and cover
 * progress, rotation, walking a distance and sampling. The mover tests drive a rider's transform,
 * which combines the walk along the path with a sideways offset. Bad input is expected to log an
 * error and leave the given state as it was or return a fallback.
 */
#include "techart/bezier/BezierCurve.h"
#include "techart/bezier/BezierData.h"
#include "techart/bezier/BezierMovementController.h"

#include <gtest/gtest.h>

#include "tests/support/engine/ExpectVecNear.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/math/Rotation.h"

namespace {

// GoogleTest builds a new fixture for each test, so every test starts from the default path and
// its edits don't carry over.
class BezierPathTest : public ::testing::Test {
protected:
    BezierPathTest() { engine::Log::SetConsoleEnabled(false); }

    engine::Engine m_engine;
    engine::GameObject* m_object = engine::GameObject::Create("Path");
    techart::BezierData* m_path = m_object->AddComponent<techart::BezierData>();
};

TEST(BezierCurveTest, EndsClampAndTangentsAtTheEnds) {
    const glm::vec3 c0(0.0f, 0.0f, 0.0f), c1(1.0f, 2.0f, 0.0f), c2(3.0f, 2.0f, 1.0f), c3(4.0f, 0.0f, 2.0f);
    struct Case {
        float t;
        glm::vec3 position;
    };
    // Parameters below 0 and above 1 give the end points instead of extrapolating the curve.
    for (const Case& c : {Case{-0.5f, c0}, Case{0.0f, c0}, Case{1.0f, c3}, Case{2.0f, c3}}) {
        testsupport::ExpectVecNear(techart::BezierCurve::Cube(c0, c1, c2, c3, c.t), c.position);
    }
    // The derivative of a cubic at its ends is three times the end leg of the control polygon: (3,
    // 6, 0) here and (3, -6, 3) at t = 1.
    testsupport::ExpectVecNear(techart::BezierCurve::Tangent(c0, c1, c2, c3, 0.0f), 3.0f * (c1 - c0));
    testsupport::ExpectVecNear(techart::BezierCurve::Tangent(c0, c1, c2, c3, 1.0f), 3.0f * (c3 - c2));
    // Nested interpolation at the middle: the average of the four points with weights 1 3 3 1.
    testsupport::ExpectVecNear(techart::BezierCurve::Cube(c0, c1, c2, c3, 0.5f),
                               (c0 + 3.0f * c1 + 3.0f * c2 + c3) / 8.0f);
}

TEST(BezierCurveTest, InverseSamplesBelowOneAndKeepsTheEarliestTie) {
    const glm::vec3 c0(0.0f), c1(0.0f, 0.0f, 1.0f), c2(0.0f, 0.0f, 2.0f), c3(0.0f, 0.0f, 3.0f);
    float lastSample = 0.0f;
    int samples = 0;
    // Repeats the search's own sampling. Adding 0.01f over and over accumulates rounding error, so
    // the hundredth sum is still just below 1 and counts as a 101st sample. Computing t as i *
    // 0.01f would not give the same last value.
    for (float t = 0.0f; t < 1.0f; t += 0.01f) {
        lastSample = t;
        ++samples;
    }
    EXPECT_EQ(samples, 101);
    EXPECT_NEAR(lastSample, 0.9999993f, 1e-7f);
    float distance = 0.0f;
    // The target is the end point, yet the answer is the last sample and not 1. The controls are
    // evenly spaced, so z = 3t and the remaining distance is only about 2e-6.
    EXPECT_EQ(techart::BezierCurve::CubeInverse(c0, c1, c2, c3, c3, distance), lastSample);
    EXPECT_LT(distance, 1e-4f);
    // Every sample of a segment collapsed to one point is as near as the first.
    const glm::vec3 p(1.0f, 1.0f, 1.0f);
    // The result has to be t = 0 here; a search that let later ties win would return the last
    // sample.
    EXPECT_EQ(techart::BezierCurve::CubeInverse(p, p, p, p, glm::vec3(0.0f), distance), 0.0f);
    EXPECT_FLOAT_EQ(distance, std::sqrt(3.0f));
}

TEST_F(BezierPathTest, DefaultPathAndProgressOverSegments) {
    ASSERT_EQ(m_path->Points().size(), 7u);
    // The shared anchor: segment 0 runs from -1 to 4 and segment 3 from 4 to 9.
    EXPECT_EQ(m_path->Points()[3], glm::vec3(0.0f, 0.0f, 4.0f));
    EXPECT_EQ(m_path->Start(), glm::vec3(0.0f, 0.0f, -1.0f));
    EXPECT_EQ(m_path->Rotations().size(), 3u);
    EXPECT_EQ(m_path->Scales(), std::vector<glm::vec3>(3, glm::vec3(1.0f)));
    const techart::BezierTransform& path = m_path->BezierTransform();
    struct Case {
        int index;
        float t;
        float progress;
    };
    // With two segments, index 3 at t = 0.5 is one and a half segments out of two, hence 0.75.
    for (const Case& c :
         {Case{0, 0.0f, 0.0f}, Case{0, 0.5f, 0.25f}, Case{3, 0.5f, 0.75f}, Case{3, 1.0f, 1.0f}}) {
        EXPECT_FLOAT_EQ(path.GetTotalProgress(c.index, c.t), c.progress) << c.index << " " << c.t;
    }
}

TEST_F(BezierPathTest, PathRotationPastTheEndUsesTheLastSegmentsEnd) {
    // Bends the end of the path. On the straight default every rotation is the same, and the
    // comparisons below could not tell one parameter from another.
    m_path->BezierTransform().SetControlPosition(5, glm::vec3(3.0f, 0.0f, 7.0f));
    const techart::BezierTransform& path = m_path->BezierTransform();
    // Index 6 is the last anchor, where no segment starts, so the 0.3 must have no effect.
    const glm::quat past = path.GetPathRotation(6, 0.3f);
    const glm::quat end = path.GetPathRotation(3, 1.0f);
    EXPECT_LT(engine::Angle(past, end), 1e-3f);
    // Rules out the other reading, in which the last segment is evaluated at the given 0.3.
    EXPECT_GT(engine::Angle(past, path.GetPathRotation(3, 0.3f)), 1.0f);
}

TEST_F(BezierPathTest, WorldRotationTakesTheObjectRotationTwice) {
    const glm::quat turn = engine::Euler(0.0f, 90.0f, 0.0f);
    m_object->GetTransform().SetRotation(turn);
    const techart::BezierTransform& path = m_path->BezierTransform();
    // The default path runs along local +z, so its own rotation is identity.
    EXPECT_LT(engine::Angle(path.GetWorldRotation(0, 0.5f), turn * turn), 1e-3f);
    // The control rotation takes the object's turn once. The two results are 90 degrees apart, so
    // mixing them up would fail.
    EXPECT_LT(engine::Angle(path.GetControlRotation(0, 0.5f), turn), 1e-3f);
}

TEST_F(BezierPathTest, WalkStepsOutsideTheRangeAreRefused) {
    const techart::BezierTransform& path = m_path->BezierTransform();
    const techart::MovementData start = path.GetMovementData(m_path->Start());
    struct Case {
        float step;
        const char* message;
    };
    // The messages are matched as text, so the number format counts too: zero is written as 0, not
    // 0.0.
    for (const Case& c : {Case{0.0f, "Step is out of it's range (0, 1): 0!"},
                          Case{1.5f, "Step is out of it's range (0, 1): 1.5!"},
                          Case{-0.1f, "Step is out of it's range (0, 1): -0.1!"}}) {
        // A new capture per case keeps an earlier case's message from satisfying this one.
        engine::LogCapture log;
        const techart::MovementData moved = path.Move(start, 3.0f, c.step);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.message)) << c.step;
        EXPECT_EQ(moved.Interpolation.Index, start.Interpolation.Index);
        EXPECT_EQ(moved.Interpolation.Value, start.Interpolation.Value);
    }
    engine::LogCapture log;
    // The upper bound is inclusive: a step of 1 logs no error and still moves forward.
    const techart::MovementData whole = path.Move(start, 3.0f, 1.0f);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    EXPECT_GT(whole.Point.Position.z, start.Point.Position.z);
}

TEST_F(BezierPathTest, WalkStopsAtTheFirstSampleAtOrPastTheDistance) {
    const techart::BezierTransform& path = m_path->BezierTransform();
    const techart::MovementData start = path.GetMovementData(m_path->Start());
    EXPECT_EQ(start.Interpolation.Index, 0);
    EXPECT_EQ(start.Interpolation.Value, 0.0f);
    // The default path is a straight line 10 long.
    const techart::MovementData half = path.Move(start, 5.0f, 0.01f);
    // The first segment is 5 long, so the walk ends at the joint or just past it, and the result
    // is reported on the second segment.
    EXPECT_EQ(half.Interpolation.Index, 3);
    EXPECT_GE(half.Point.Position.z, 4.0f);
    // A step of 0.01 covers about 0.06 at the start of this segment, so the limit leaves room for
    // a few samples of overshoot.
    EXPECT_LT(half.Point.Position.z, 4.2f);
    // About 5 is left of the path, so a distance of 100 stops at the end instead of running past
    // it.
    const techart::MovementData beyond = path.Move(half, 100.0f, 0.01f);
    EXPECT_EQ(beyond.Interpolation.Index, 3);
    EXPECT_EQ(beyond.Interpolation.Value, 1.0f);
    EXPECT_FLOAT_EQ(beyond.TotalProgress, 1.0f);
    testsupport::ExpectVecNear(beyond.Point.Position, glm::vec3(0.0f, 0.0f, 9.0f), 1e-4f);
}

TEST_F(BezierPathTest, MoverShiftsSidewaysWithoutWalkingAndRefusesNegativeDistances) {
    engine::GameObject* rider = engine::GameObject::Create("Rider");
    rider->GetTransform().SetPosition({0.0f, 0.0f, 4.0f});
    techart::BezierMovementController mover(*m_path, rider->GetTransform());
    const techart::MovementData start = mover.Data();
    // The rider stands on the joint, which is both the end of segment 0 and the start of segment
    // 3; the later segment is expected.
    EXPECT_EQ(start.Interpolation.Index, 3);
    // The x and y parts go to the offset and z is the distance to walk, so a z of 0 leaves the
    // path parameter alone.
    mover.Move({0.5f, 0.0f, 0.0f}, 0.01f);
    EXPECT_EQ(mover.Data().Interpolation.Value, start.Interpolation.Value);
    EXPECT_EQ(mover.Offset(), glm::vec3(0.5f, 0.0f, 0.0f));
    testsupport::ExpectVecNear(rider->GetTransform().Position(),
                               start.Point.Position + glm::vec3(0.5f, 0.0f, 0.0f));

    engine::LogCapture log;
    mover.Move({1.0f, 0.0f, -2.0f}, 0.01f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Distance (dP.z = -2) can't be negative!"));
    // The refusal covers the whole move: the x part of 1 is not added to the offset either.
    EXPECT_EQ(mover.Offset(), glm::vec3(0.5f, 0.0f, 0.0f));
    mover.Move({0.0f, 0.0f, 100.0f}, 0.05f);
    EXPECT_FLOAT_EQ(mover.Progress(), 1.0f);
}

TEST_F(BezierPathTest, MoverFindsItsStartInThePathsOwnSpace) {
    m_object->GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    engine::GameObject* rider = engine::GameObject::Create("Rider");
    // Beside the second segment, which runs from world (10, 0, 4) to (10, 0, 9).
    rider->GetTransform().SetPosition({10.5f, 0.0f, 6.0f});
    // Constructing the mover already places the rider on the path, which drops its 0.5 of sideways
    // distance.
    techart::BezierMovementController mover(*m_path, rider->GetTransform());
    EXPECT_EQ(mover.Data().Interpolation.Index, 3);
    // The tolerance allows for the start being found by sampling, which rarely hits z = 6 exactly.
    testsupport::ExpectVecNear(rider->GetTransform().Position(), glm::vec3(10.0f, 0.0f, 6.0f), 0.05f);
}

TEST_F(BezierPathTest, MoveThroughSamplesEachSegmentFromTheStepAndEndsOnABadStep) {
    std::vector<std::pair<int, float>> samples;
    m_path->MoveThrough(0.5f,
                        [&](int from, const glm::vec3& position, const glm::quat&, const glm::vec3& scale) {
                            samples.emplace_back(from, position.z);
                            EXPECT_EQ(scale, glm::vec3(1.0f));
                        });
    // Two samples per segment, at t = 0.5 and 1. The start of a segment is not sampled, so the
    // path's first point at z = -1 is never reported.
    ASSERT_EQ(samples.size(), 4u);
    EXPECT_EQ(samples[0].first, 0);
    // The end of segment 0 is the joint at 4; the next sample already carries index 3.
    EXPECT_EQ(samples[1].second, 4.0f);
    EXPECT_EQ(samples[2].first, 3);
    EXPECT_EQ(samples[3].second, 9.0f);
    // Steps that cannot advance must end the call with an error before the callback runs even
    // once.
    for (const float step : {0.0f, -1.0f}) {
        engine::LogCapture log;
        int calls = 0;
        m_path->MoveThrough(step,
                            [&](int, const glm::vec3&, const glm::quat&, const glm::vec3&) { ++calls; });
        EXPECT_EQ(calls, 0);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "MoveThrough"));
    }
}

TEST_F(BezierPathTest, SegmentsOutsideThePathAreRefused) {
    engine::LogCapture log;
    const techart::BezierTransform& path = m_path->BezierTransform();
    // With no segment to evaluate, the position falls back to the start of the path.
    EXPECT_EQ(path.GetPosition(6, 0.5f), m_path->Start());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no segment starts at 6"));
    const techart::MovementData start = path.GetMovementData(m_path->Start());
    techart::MovementData stray = start;
    // Breaks a valid result by hand, since the default path has no segment 9; Move must hand that
    // index back unchanged.
    stray.Interpolation.Index = 9;
    EXPECT_EQ(path.Move(stray, 1.0f, 0.1f).Interpolation.Index, 9);
}

} // namespace
