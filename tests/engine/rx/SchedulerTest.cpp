/*
 * Drives the scheduler by hand, one simulated frame at a time, and checks when timers, intervals
 * and frame streams send their values. The fixture owns the clock and makes its scheduler current,
 * so the static Observable factories find it without being passed one. Each simulated frame moves
 * the clock first and then runs the phases in a fixed order. The final test leaves the fixture out
 * to show what happens when no scheduler is current.
 */
#include "engine/log/Log.h"
#include "engine/rx/Observable.h"
#include "engine/rx/ReactiveScheduler.h"
#include "engine/rx/Subject.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Disposable;
using engine::Observable;
using engine::TimeKind;

/// A scheduler made current and a clock the test advances itself.
class SchedulerTest : public ::testing::Test {
protected:
    // The clock must begin the frame before any phase reads it and end it after the last one. The
    // fixed-step flag is raised only around FixedUpdate, so the later phases see ordinary frame
    // time.
    void Frame(float realDelta) {
        m_time.BeginFrame(realDelta);
        m_time.SetInFixedStep(true);
        m_scheduler.FixedUpdate(m_time);
        m_time.SetInFixedStep(false);
        m_scheduler.Update(m_time);
        m_scheduler.LateUpdate(m_time);
        m_scheduler.EndOfFrame(m_time);
        m_time.EndFrame();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Frame(0.1f);
        }
    }

    engine::Time m_time;
    engine::ReactiveScheduler m_scheduler;
    // Declared after the scheduler, so it is destroyed first and the scheduler is still alive when
    // the scope ends.
    engine::CurrentScope<engine::ReactiveScheduler> m_current = m_scheduler.MakeCurrent();
};

struct TimerCase {
    TimeKind clock;
    float timeScale;
    int expectedFrame; // frame of 0.25 s real time at which the 1 s timer fires; -1 never
};

class TimerClockTest : public SchedulerTest, public ::testing::WithParamInterface<TimerCase> {};

TEST_P(TimerClockTest, OneSecondTimerFiresOnTheFrameThatReachesIt) {
    const TimerCase& c = GetParam();
    m_time.SetTimeScale(c.timeScale);
    int firedFrame = -1;
    int completions = 0;
    int frame = 0;
    // The lambda captures the loop counter by reference and so records the frame being run when
    // the timer fires.
    Observable::Timer(1.0f, c.clock)
        .Subscribe([&](std::int64_t) { firedFrame = frame; }, [&] { ++completions; });
    for (frame = 1; frame <= 8; ++frame) {
        Frame(0.25f);
    }
    EXPECT_EQ(firedFrame, c.expectedFrame);
    // A timer that fires also completes exactly once, while one that never fires must not complete
    // either.
    EXPECT_EQ(completions, c.expectedFrame < 0 ? 0 : 1);
}

// At half speed a 0.25 s frame adds 0.125 s of scaled time, so one second takes 8 frames, the last
// the loop runs. At scale 0 scaled time stands still, but the unscaled timer still fires on frame
// 4.
INSTANTIATE_TEST_SUITE_P(Clocks, TimerClockTest,
                         ::testing::Values(TimerCase{TimeKind::Scaled, 1.0f, 4},
                                           TimerCase{TimeKind::Scaled, 0.5f, 8},
                                           TimerCase{TimeKind::Scaled, 0.0f, -1},
                                           TimerCase{TimeKind::Unscaled, 0.0f, 4}));

TEST_F(SchedulerTest, IntervalSendsOncePerPeriodAndStopsWhenDisposed) {
    std::vector<std::int64_t> seen;
    Disposable handle = Observable::Interval(0.5f).Subscribe([&](std::int64_t n) { seen.push_back(n); });
    Frame(0.3f);
    Frame(0.3f); // 0.6
    Frame(1.0f); // 1.6: two periods in one frame
    handle.Dispose();
    Frame(1.0f);
    // The 0.6 s total passes the 0.5 mark and sends 0. The long frame to 1.6 s passes 1.0 and 1.5,
    // sending 1 and 2. The frame after disposal adds nothing.
    EXPECT_EQ(seen, (std::vector<std::int64_t>{0, 1, 2}));
}

TEST_F(SchedulerTest, IntervalDisposedByItsOwnValueSendsNoMoreInThatFrame) {
    std::vector<std::int64_t> seen;
    Disposable handle;
    handle = Observable::Interval(0.1f).Subscribe([&](std::int64_t n) {
        seen.push_back(n);
        handle.Dispose();
    });
    // One second spans many 0.1 s periods, so the catch-up within this frame must stop as soon as
    // the handle is disposed.
    Frame(1.0f);
    EXPECT_EQ(seen, (std::vector<std::int64_t>{0}));
}

TEST_F(SchedulerTest, EveryUpdateFirstTakesOneFrame) {
    std::vector<std::int64_t> frames;
    Frame(0.1f);
    Observable::EveryUpdate().First().Subscribe([&](std::int64_t n) { frames.push_back(n); });
    Observable::EveryEndOfFrame().Skip(1).First().Subscribe(
        [&](std::int64_t n) { frames.push_back(n * 10); });
    Frame(0.1f);
    Frame(0.1f);
    Frame(0.1f);
    // Values are frame numbers counted from 0, and one frame ran before subscribing. Update
    // therefore starts at 1, while the end-of-frame stream skips 1 and takes 2, recorded as 20.
    EXPECT_EQ(frames, (std::vector<std::int64_t>{1, 20}));
}

TEST_F(SchedulerTest, NextFrameWaitsForTheFollowingFrameInItsPhase) {
    std::vector<std::int64_t> frames;
    Frame(0.1f); // frame 0 ticked: what subscribes now is "in" frame 0
    Observable::NextFrame().Subscribe([&](std::int64_t n) { frames.push_back(n); });
    Observable::NextFrame(engine::FramePhase::EndOfFrame).Subscribe([&](std::int64_t n) {
        frames.push_back(-n);
    });
    Frames(3);
    // The end-of-frame value is negated to tell the two streams apart. Both fire in frame 1, and
    // the two further frames show that neither repeats.
    EXPECT_EQ(frames, (std::vector<std::int64_t>{1, -1}));
}

TEST_F(SchedulerTest, AddToLifetimeDisposesOnceTheOwnerIsGone) {
    engine::Subject<int> numbers;
    auto owner = std::make_shared<int>(0);
    int received = 0;
    Disposable handle = numbers.Subscribe([&](int) { ++received; }).AddTo(std::weak_ptr<void>(owner));
    numbers.OnNext(1);
    Frame(0.1f);
    numbers.OnNext(2);
    owner.reset();
    // This frame lies between the owner's release and the third value, so the test requires
    // disposal by the end of it, not at the reset itself.
    Frame(0.1f);
    numbers.OnNext(3);
    EXPECT_EQ(received, 2);
    EXPECT_TRUE(handle.IsDisposed());
}

TEST_F(SchedulerTest, AddToExpiredLifetimeDisposesAtOnce) {
    engine::Subject<int> numbers;
    // The temporary shared pointer is the sole owner and dies with this statement, so the weak
    // pointer has already expired when it is used.
    std::weak_ptr<void> gone = std::make_shared<int>(0);
    Disposable handle = numbers.Subscribe([](int) {}).AddTo(gone);
    EXPECT_TRUE(handle.IsDisposed());
    EXPECT_FALSE(numbers.HasObservers());
}

TEST(SchedulerWithoutCurrentTest, TimerLogsAndSendsNothing) {
    engine::Log::SetConsoleEnabled(false);
    engine::LogCapture capture;
    Disposable handle = Observable::Timer(1.0f).Subscribe([](std::int64_t) {});
    EXPECT_TRUE(handle.IsDisposed());
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "Observable::Timer"));
}

} // namespace
