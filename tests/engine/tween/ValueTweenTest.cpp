/*
 * Checks tweens of plain values: easing, delays, loops, relative and blended ends, update clocks
 * and the control calls on a handle. Most tests start a tween with ValueTo(), which is linear and
 * drives m_value, step the fixture's clock with Frame() and compare the value with one worked out
 * by hand. The easing table runs through a parameterised fixture. The last two tests do without
 * the fixture, because they need a manager that dies early or no manager at all.
 */
#include "TweenFixture.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Tween;
using ValueTweenTest = TweenFixture;

// One row of the easing table: the curve, how far to play it and the value due at that moment.
struct EasedCase {
    Ease ease;
    int frames; // of 0.25 s, into a 1 s tween from 0 to 10
    float expected;
};

class EasedTweenTest : public TweenFixture, public ::testing::WithParamInterface<EasedCase> {};

TEST_P(EasedTweenTest, ValueAtKnownTime) {
    const EasedCase& c = GetParam();
    // This SetEase replaces the linear ease that ValueTo() has already set.
    ValueTo(10.0f, 1.0f).SetEase(c.ease);
    Frames(c.frames, 0.25f);
    EXPECT_NEAR(m_value, c.expected, 1e-4f);
}

// Two frames are half the duration, so InQuad gives 0.5 squared times 10, or 2.5, and InCubic
// gives 1.25. OutBack is sampled at its end, where its overshoot must have settled on 10.
INSTANTIATE_TEST_SUITE_P(Eases, EasedTweenTest,
                         ::testing::Values(EasedCase{Ease::Linear, 1, 2.5f}, EasedCase{Ease::Linear, 3, 7.5f},
                                           EasedCase{Ease::InQuad, 2, 2.5f},
                                           EasedCase{Ease::OutQuad, 2, 7.5f},
                                           EasedCase{Ease::InCubic, 2, 1.25f},
                                           EasedCase{Ease::OutBack, 4, 10.0f},
                                           EasedCase{Ease::InOutSine, 2, 5.0f}));

// Calls Tween::To directly because ValueTo() would replace the default ease with a linear one.
// OutQuad at half time is 1 - 0.25, hence 7.5.
TEST_F(ValueTweenTest, DefaultEaseIsOutQuadAndTheTweenEndsExactlyAndDies) {
    int completions = 0;
    Tween tween =
        Tween::To([this] { return m_value; }, [this](float v) { m_value = v; }, 10.0f, 1.0f).OnComplete([&] {
            ++completions;
        });
    Frame(0.5f);
    EXPECT_NEAR(m_value, 7.5f, 1e-4f);
    // Runs to 1.25 s, past the 1 s end, so the value must be held at 10 rather than carried beyond
    // it.
    Frame(0.75f);
    EXPECT_FLOAT_EQ(m_value, 10.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsActive());
    // A finished tween must not report completion again on later frames.
    Frame(0.5f);
    EXPECT_EQ(completions, 1);
}

TEST_F(ValueTweenTest, DelayWaitsBeforeReadingTheStartValue) {
    std::vector<float> startedAt;
    ValueTo(10.0f, 1.0f).SetDelay(0.5f).OnStart([&] { startedAt.push_back(m_value); });
    Frame(0.25f);
    m_value = 2.0f; // moved before the delay ends: the tween starts from here
    EXPECT_TRUE(startedAt.empty());
    // The clock reaches 0.75 s, of which 0.5 s is delay, so the tween is a quarter through. The
    // change is 10 - 2 = 8, giving 4. OnStart records 2 because it runs before the first write.
    Frame(0.5f);
    EXPECT_EQ(startedAt, (std::vector<float>{2.0f}));
    EXPECT_NEAR(m_value, 2.0f + 8.0f * 0.25f, 1e-4f);
}

TEST_F(ValueTweenTest, YoyoPlaysBackAndCountsEachLoop) {
    int steps = 0;
    ValueTo(10.0f, 1.0f).SetLoops(2, LoopType::Yoyo).OnStepComplete([&] { ++steps; });
    // At 1.5 s the second loop is halfway back from 10 to 0. The second loop then ends on the
    // start value, not on 10.
    Frames(6, 0.25f);
    EXPECT_NEAR(m_value, 5.0f, 1e-4f);
    EXPECT_EQ(steps, 1);
    Frames(2, 0.25f);
    EXPECT_NEAR(m_value, 0.0f, 1e-4f);
    EXPECT_EQ(steps, 2);
}

TEST_F(ValueTweenTest, IncrementalLoopsKeepAddingTheChange) {
    ValueTo(10.0f, 1.0f).SetLoops(3, LoopType::Incremental);
    // At 2.5 s two loops have added 20 and the third is half done, giving 25. The next four frames
    // pass the 3 s end, and the value stays at 30.
    Frames(10, 0.25f);
    EXPECT_NEAR(m_value, 25.0f, 1e-4f);
    Frames(4, 0.25f);
    EXPECT_NEAR(m_value, 30.0f, 1e-4f);
}

TEST_F(ValueTweenTest, EndlessLoopRunsUntilCompleteEndsTheCurrentLoop) {
    int completions = 0;
    Tween tween = ValueTo(10.0f, 1.0f).SetLoops(-1).OnComplete([&] { ++completions; });
    // One long frame crosses two loop ends and lands 0.25 s into the third loop, so the leftover
    // time is carried over.
    Frame(2.25f);
    EXPECT_NEAR(m_value, 2.5f, 1e-4f);
    EXPECT_TRUE(tween.IsPlaying());
    // An endless tween has no last loop, so Complete() jumps to the end value of the running one.
    tween.Complete();
    EXPECT_FLOAT_EQ(m_value, 10.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(ValueTweenTest, RelativeEndIsAddedToTheStart) {
    m_value = 5.0f;
    ValueTo(3.0f, 1.0f).SetRelative();
    Frame(1.0f);
    EXPECT_FLOAT_EQ(m_value, 8.0f);
}

TEST_F(ValueTweenTest, FromJumpsToTheGivenValueAtOnceAndPlaysToTheCurrentOne) {
    m_value = 5.0f;
    // With true the given 1 is an offset: the tween starts at 5 + 1 = 6 and plays back to 5. The
    // start is written inside From(), before a frame has run.
    ValueTo(1.0f, 1.0f).From(true);
    EXPECT_FLOAT_EQ(m_value, 6.0f);
    Frame(0.5f);
    EXPECT_NEAR(m_value, 5.5f, 1e-4f);
    Frame(0.5f);
    EXPECT_FLOAT_EQ(m_value, 5.0f);
}

TEST_F(ValueTweenTest, BlendableTweensAddTheirChanges) {
    ValueTo(1.0f, 1.0f).SetRelative().SetBlendable();
    ValueTo(2.0f, 2.0f).SetRelative().SetBlendable();
    // After 1 s the first tween has added 1 and the second half of its 2. Tweens that overwrote
    // each other would leave 1 here instead of 2.
    Frame(1.0f);
    EXPECT_NEAR(m_value, 2.0f, 1e-4f);
    Frame(1.0f);
    EXPECT_NEAR(m_value, 3.0f, 1e-4f);
}

TEST_F(ValueTweenTest, CurveEasing) {
    ValueTo(10.0f, 1.0f).SetEase([](float t) { return t * t * t; });
    Frame(0.5f);
    EXPECT_NEAR(m_value, 1.25f, 1e-4f);
}

TEST_F(ValueTweenTest, VectorRotationAndAnyTypeWithTheValueOperators) {
    /// Stands for a colour type: only +, - and * float.
    struct Rgba {
        float r, g, b, a;
        Rgba operator+(const Rgba& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
        Rgba operator-(const Rgba& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
        Rgba operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    };
    glm::vec3 position(0.0f);
    glm::quat rotation(1.0f, 0.0f, 0.0f, 0.0f);
    Rgba colour{1.0f, 1.0f, 1.0f, 1.0f};
    Tween::To([&] { return position; }, [&](const glm::vec3& v) { position = v; },
              glm::vec3(2.0f, 4.0f, 6.0f), 1.0f)
        .SetEase(Ease::Linear);
    Tween::To([&] { return rotation; }, [&](const glm::quat& q) { rotation = q; },
              glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)), 1.0f)
        .SetEase(Ease::Linear);
    Tween::To([&] { return colour; }, [&](const Rgba& c) { colour = c; }, Rgba{1.0f, 1.0f, 1.0f, 0.0f}, 1.0f)
        .SetEase(Ease::Linear);
    Frame(0.5f);
    EXPECT_NEAR(position.y, 2.0f, 1e-4f);
    EXPECT_NEAR(glm::degrees(glm::angle(rotation)), 45.0f, 1e-2f);
    EXPECT_NEAR(colour.a, 0.5f, 1e-4f);
}

TEST_F(ValueTweenTest, RelativeRotationTurnsInLocalAxes) {
    const glm::quat start = glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0));
    glm::quat rotation = start;
    Tween::To([&] { return rotation; }, [&](const glm::quat& q) { rotation = q; },
              glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 1, 0)), 1.0f)
        .SetRelative();
    Frame(1.0f);
    // Multiplying the turn on the right applies it in the object's own axes; on the left it would
    // turn about the world's axes.
    const glm::quat expected = start * glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 1, 0));
    // q and -q are the same rotation, so the sign of the dot product is dropped.
    EXPECT_NEAR(std::abs(glm::dot(rotation, expected)), 1.0f, 1e-5f);
}

TEST_F(ValueTweenTest, UnscaledRunsAtTimeScaleZeroAndScaledWaits) {
    float scaled = 0.0f;
    float unscaled = 0.0f;
    Tween::To([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 1.0f).SetEase(Ease::Linear);
    Tween::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetUpdate(engine::TweenUpdate::Unscaled);
    m_time.SetTimeScale(0.0f);
    Frames(2, 0.25f);
    EXPECT_FLOAT_EQ(scaled, 0.0f);
    EXPECT_NEAR(unscaled, 0.5f, 1e-4f);
    m_time.SetTimeScale(1.0f);
    // The scaled tween moves by just this frame's 0.25 s; the time spent at scale zero is not made
    // up.
    Frame(0.25f);
    EXPECT_NEAR(scaled, 0.25f, 1e-4f);
}

TEST_F(ValueTweenTest, FixedTweenAdvancesByTheFixedStep) {
    m_time.SetFixedDeltaTime(0.1f);
    ValueTo(10.0f, 1.0f).SetUpdate(engine::TweenUpdate::Fixed);
    // Three steps of 0.1 s give 3. Had the tween used the 1.5 s of frame time, it would have
    // finished at 10.
    Frames(3, 0.5f); // one fixed step per frame in this fixture
    EXPECT_NEAR(m_value, 3.0f, 1e-4f);
}

TEST_F(ValueTweenTest, PauseRestartAndElapsed) {
    Tween tween = ValueTo(10.0f, 1.0f).SetDelay(0.5f);
    Frame(0.75f);
    // Elapsed() leaves out the 0.5 s delay.
    EXPECT_NEAR(tween.Elapsed(), 0.25f, 1e-5f);
    tween.Pause();
    Frame(0.5f);
    EXPECT_NEAR(m_value, 2.5f, 1e-4f);
    EXPECT_FALSE(tween.IsPlaying());
    tween.Restart();
    EXPECT_FLOAT_EQ(m_value, 0.0f);
    // Restart() plays the delay again: 0.75 s gives 2.5 as before, where a skipped delay would
    // give 7.5.
    Frame(0.75f);
    EXPECT_NEAR(m_value, 2.5f, 1e-4f);
}

TEST(TweenManagerLifetimeTest, HandlesOutlivingTheManagerReadAsDead) {
    float value = 0.0f;
    Tween tween;
    {
        engine::TweenManager manager;
        // Declared after the manager, so it is destroyed first and the manager stops being current
        // before it goes.
        auto current = manager.MakeCurrent();
        tween = Tween::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f);
    }
    EXPECT_FALSE(tween.IsActive());
    // On a live tween From() would write 1 at once, so a value still at 0 shows that the dead
    // handle did nothing.
    tween.From().Restart();
    EXPECT_FLOAT_EQ(value, 0.0f);
}

TEST(TweenWithoutManagerTest, LogsAndNeverRuns) {
    // The fixture's constructor normally does this; the capture below still receives the error.
    engine::Log::SetConsoleEnabled(false);
    engine::LogCapture capture;
    float value = 0.0f;
    Tween tween = Tween::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "no current TweenManager"));
    // Killing a handle that never got a tween must be harmless.
    tween.Kill();
    EXPECT_FALSE(tween.IsActive());
}

} // namespace
