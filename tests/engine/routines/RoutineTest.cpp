/*
 * Pins down when routines start, resume and end in relation to the engine's frames. A routine is a
 * coroutine that reports through pointers to the test's local variables: the test starts it on a
 * Host, steps the engine by hand and reads them. The manual clock moves 0.1 s per frame, so waits
 * in seconds become exact frame counts. Because of those pointers, a variable must outlive the
 * routine that writes to it, or the routine must be stopped first.
 */
#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/routines/RoutineWait.h"
#include "engine/time/ManualClock.h"
#include "tests/support/engine/Recorder.h"

using namespace engine;
using testsupport::Journal;
using testsupport::Recorder;

namespace {

class Host : public Behaviour {};

/// Counts up once when started and once per frame after that.
Routine Ticker(int* ticks) {
    // The count goes up before the wait, so starting alone gives 1. The loop has no exit: the
    // routine ends only by being stopped.
    while (true) {
        ++*ticks;
        co_await NextFrame();
    }
}

// Takes the wait by value, so it lives in the coroutine's own frame for as long as the routine is
// suspended. The flag is set only if the wait ends normally, not when the routine is stopped.
Routine AfterWait(RoutineWait wait, bool* done) {
    co_await std::move(wait);
    *done = true;
}

/// Sets the flag when the routine's frame is freed, whether it ended or was stopped.
struct FrameFreed {
    bool* flag;
    ~FrameFreed() { *flag = true; }
};

Routine WaitsForever(bool* freed) {
    // A local of the coroutine is destroyed with its frame, even when the routine is stopped in
    // the middle of a wait. That makes the flag a witness for the frame being freed.
    const FrameFreed guard{freed};
    co_await WaitUntil([] { return false; });
}

/// A load-like operation that finishes when told to.
struct FakeOperation {
    // Shared, so a copy of the operation finishes together with the original.
    std::shared_ptr<bool> done = std::make_shared<bool>(false);
    bool IsDone() const { return *done; }
};

class RoutineTest : public ::testing::Test {
protected:
    Journal journal;
    // Must come before object and host: members are initialised in order, and the object is
    // created without being handed an engine.
    Engine engine{std::make_unique<ManualClock>(0.1f)};
    GameObject* object = GameObject::Create("Owner");
    Host* host = object->AddComponent<Host>();

    /// Frames stepped until the flag is set; -1 when it stays unset for 30 frames.
    int FramesUntil(const bool& flag) {
        // The flag is read before each step, so a result of 0 means that it was already set and no
        // frame was needed.
        for (int frames = 0; frames <= 30; ++frames) {
            if (flag) {
                return frames;
            }
            engine.Step();
        }
        return -1;
    }
};

TEST_F(RoutineTest, RunsAtOnceToItsFirstWaitThenOncePerFrame) {
    int ticks = 0;
    const RoutineHandle handle = host->StartRoutine(Ticker(&ticks));
    EXPECT_EQ(ticks, 1);
    EXPECT_TRUE(handle.IsRunning());
    engine.Run(2);
    EXPECT_EQ(ticks, 3);
}

TEST_F(RoutineTest, NextFrameWaitedInUpdateResumesInTheFollowingFrame) {
    int ticks = 0;
    Recorder* starter = object->AddComponent<Recorder>(journal, "R");
    starter->onUpdate = [&ticks](Recorder& self) {
        self.StartRoutine(Ticker(&ticks));
        // Clears the callback so that the next frame does not start a second ticker, which would
        // spoil the count.
        self.onUpdate = nullptr;
    };
    engine.Step();
    // Still 1 after the frame that started it: a wait begun in Update must not be resumed later in
    // that same frame.
    EXPECT_EQ(ticks, 1);
    engine.Step();
    EXPECT_EQ(ticks, 2);
}

TEST_F(RoutineTest, TimeWaitsCountScaledOrRealSeconds) {
    // A frame adds 0.1 s times the scale to scaled time. For a wait of 0.3 s, scale 0.5 adds 0.05
    // per frame and takes 6 frames; scale 2 adds 0.2 and is past the end after 2. Scale 0 never
    // gets there, hence -1, while unscaled waits take 3 frames at either scale.
    const struct {
        TimeKind clock;
        float scale;
        int frames;
    } cases[] = {
        {TimeKind::Scaled, 1.0f, 3},  {TimeKind::Scaled, 0.5f, 6},   {TimeKind::Scaled, 2.0f, 2},
        {TimeKind::Scaled, 0.0f, -1}, {TimeKind::Unscaled, 0.0f, 3}, {TimeKind::Unscaled, 2.0f, 3},
    };
    for (const auto& c : cases) {
        engine.GetTime().SetTimeScale(c.scale);
        bool done = false;
        host->StartRoutine(AfterWait(WaitForSeconds(0.3f, c.clock), &done));
        EXPECT_EQ(FramesUntil(done), c.frames) << "scale " << c.scale;
        // The wait at scale 0 is still pending here and points at this pass's done. Left running,
        // it would write to a dead variable once a later case lets scaled time move again.
        host->StopAllRoutines();
    }
}

TEST_F(RoutineTest, ZeroSecondsStillWaitsOneFrame) {
    bool done = false;
    host->StartRoutine(AfterWait(WaitForSeconds(0.0f), &done));
    // The result is 1 and not 0: even a wait of no length gives up the current frame.
    EXPECT_EQ(FramesUntil(done), 1);
}

TEST_F(RoutineTest, WaitUntilChecksAtOnceThenEveryFrame) {
    bool ready = true;
    bool done = false;
    host->StartRoutine(AfterWait(WaitUntil([&] { return ready; }), &done));
    EXPECT_TRUE(done) << "a condition that already holds does not suspend";

    ready = false;
    done = false;
    // Now the condition is false at the start, so the routine suspends. It stays that way for
    // three frames and goes on in the first frame after ready turns true.
    host->StartRoutine(AfterWait(WaitUntil([&] { return ready; }), &done));
    engine.Run(3);
    EXPECT_FALSE(done);
    ready = true;
    engine.Step();
    EXPECT_TRUE(done);
}

TEST_F(RoutineTest, EndOfFrameWaitResumesAfterLateUpdateOfTheSameFrame) {
    Recorder* recorder = object->AddComponent<Recorder>(journal, "C");
    bool resumed = false;
    recorder->onUpdate = [&](Recorder& self) {
        self.StartRoutine(AfterWait(WaitForEndOfFrame(), &resumed));
        self.onUpdate = nullptr;
    };
    int lateUpdates = 0;
    bool resumedBeforeLateUpdate = false;
    recorder->onLateUpdate = [&](Recorder&) {
        ++lateUpdates;
        // Latches whether the routine had already resumed when LateUpdate ran. Looking at resumed
        // after the step could not tell the two orders apart.
        resumedBeforeLateUpdate = resumedBeforeLateUpdate || resumed;
    };
    engine.Step();
    EXPECT_EQ(lateUpdates, 1);
    EXPECT_FALSE(resumedBeforeLateUpdate);
    EXPECT_TRUE(resumed) << "resumed in the same frame";
}

Routine Child(bool* childDone) {
    co_await NextFrame();
    co_await NextFrame();
    *childDone = true;
}

Routine Parent(bool* childDone, bool* parentDone) {
    co_await Child(childDone);
    // Runs when the parent is resumed, and so checks from the inside that the child had finished
    // by then.
    EXPECT_TRUE(*childDone);
    *parentDone = true;
}

TEST_F(RoutineTest, AwaitingARoutineRunsItAsAChildAndWaitsForIt) {
    bool childDone = false;
    bool parentDone = false;
    host->StartRoutine(Parent(&childDone, &parentDone));
    // Starting the parent runs the child up to its first wait. Frame 1 takes it to the second wait
    // and frame 2 to its end.
    engine.Run(2);
    EXPECT_TRUE(childDone);
    EXPECT_EQ(FramesUntil(parentDone), 1) << "the parent follows by the next frame";
}

Routine WaitFor(RoutineHandle other, bool* done) {
    co_await other;
    *done = true;
}

TEST_F(RoutineTest, AwaitingAHandleOrAnythingWithIsDoneWaitsForItsEnd) {
    bool freed = false;
    const RoutineHandle forever = host->StartRoutine(WaitsForever(&freed));
    bool afterRoutine = false;
    host->StartRoutine(WaitFor(forever, &afterRoutine));
    FakeOperation operation;
    bool afterOperation = false;
    host->StartRoutine(AfterWait(WaitUntilDone(operation), &afterOperation));
    bool afterPointer = false;
    // The operation may also be given as a shared pointer. It holds a copy here, but the copy
    // shares the done flag, so setting the flag once ends both waits.
    host->StartRoutine(AfterWait(WaitUntilDone(std::make_shared<FakeOperation>(operation)), &afterPointer));
    engine.Run(2);
    EXPECT_FALSE(afterRoutine || afterOperation || afterPointer);

    // Stopping a routine counts as its end for whoever awaits its handle, although this one would
    // never have finished by itself.
    forever.Stop();
    *operation.done = true;
    engine.Step();
    EXPECT_TRUE(freed);
    EXPECT_TRUE(afterRoutine);
    EXPECT_TRUE(afterOperation);
    EXPECT_TRUE(afterPointer);
}

TEST_F(RoutineTest, StoppedRoutinesNeverResumeAndFreeTheirFrames) {
    int ticks = 0;
    const RoutineHandle handle = host->StartRoutine(Ticker(&ticks));
    bool freed = false;
    host->StartRoutine(WaitsForever(&freed));
    // Stops one routine through its handle; StopAllRoutines then ends the other. Both take effect
    // at once, as the checks come before any further frame.
    handle.Stop();
    EXPECT_FALSE(handle.IsRunning());
    host->StopAllRoutines();
    EXPECT_TRUE(freed);
    engine.Run(2);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(engine.Routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, DisablingOrDeactivatingTheOwnerStopsItsRoutines) {
    const struct {
        const char* what;
        void (*off)(Host&);
        void (*on)(Host&);
    } cases[] = {
        {"disable", [](Host& h) { h.SetEnabled(false); }, [](Host& h) { h.SetEnabled(true); }},
        {"deactivate", [](Host& h) { h.GetGameObject().SetActive(false); },
         [](Host& h) { h.GetGameObject().SetActive(true); }},
    };
    for (const auto& c : cases) {
        int ticks = 0;
        const RoutineHandle handle = host->StartRoutine(Ticker(&ticks));
        c.off(*host);
        EXPECT_FALSE(handle.IsRunning()) << c.what;
        // Besides showing that nothing resumes, this makes the host able to run routines again,
        // which the next case needs for its start.
        c.on(*host);
        engine.Run(2);
        EXPECT_EQ(ticks, 1) << c.what << ": turning the owner back on does not resume it";
    }
}

Routine DestroysItsOwner(GameObject* owner, int* after) {
    // This part runs inside StartRoutine, so the owner is already gone when the routine reaches
    // its first wait. The line after that wait must never run.
    Object::DestroyImmediate(owner);
    co_await NextFrame();
    ++*after;
}

TEST_F(RoutineTest, ARoutineNeverResumesAfterItsOwnerIsDestroyed) {
    int ticks = 0;
    host->StartRoutine(Ticker(&ticks));
    // Destroy takes effect at the end of the frame, so the ticker gets one more turn: 1 from the
    // start and 1 from this step.
    Object::Destroy(object);
    engine.Step();
    EXPECT_EQ(ticks, 2) << "a deferred destroy still lets this frame run";
    engine.Run(2);
    EXPECT_EQ(ticks, 2);

    // A new owner is needed, as the fixture's object and host have been destroyed by now and must
    // not be used.
    GameObject* other = GameObject::Create("Other");
    int after = 0;
    other->AddComponent<Host>()->StartRoutine(DestroysItsOwner(other, &after));
    engine.Run(2);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(engine.Routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, InvokeCallsBackAfterTheDelayUnlessCancelled) {
    // With scaled time stopped, only the unscaled calls can come due: 0.2 s is two frames of 0.1
    // s.
    engine.GetTime().SetTimeScale(0.0f);
    int scaled = 0;
    int real = 0;
    host->Invoke([&] { ++scaled; }, 0.2f);
    host->Invoke([&] { ++real; }, 0.2f, TimeKind::Unscaled);
    // Adds to the same counter as the call before it, so a cancelled call that still ran would
    // show up as 2.
    const RoutineHandle cancelled = host->Invoke([&] { ++real; }, 0.2f, TimeKind::Unscaled);
    cancelled.Stop();
    engine.Run(1);
    EXPECT_EQ(real, 0);
    engine.Run(1);
    EXPECT_EQ(real, 1);
    EXPECT_EQ(scaled, 0) << "scaled time is stopped";
    engine.GetTime().SetTimeScale(1.0f);
    engine.Run(2);
    EXPECT_EQ(scaled, 1);
    EXPECT_EQ(real, 1);
}

Routine Throws(int* reached) {
    co_await NextFrame();
    // Counted before the throw, to show that the routine got this far and was not run again in the
    // second frame.
    ++*reached;
    throw std::runtime_error("routine fault");
}

TEST_F(RoutineTest, AnExceptionEndsTheRoutineWithALogLine) {
    const LogCapture log;
    int reached = 0;
    const RoutineHandle handle = host->StartRoutine(Throws(&reached));
    // Returns normally: the exception is caught and logged with the owner's name, and does not
    // reach the caller of Run.
    engine.Run(2);
    EXPECT_EQ(reached, 1);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(log.Contains(LogLevel::Exception, "Routine of 'Owner': routine fault"));

    bool done = false;
    // The condition throws, not the routine's body, and that too ends the routine without setting
    // done. The lambda has to spell out its bool result, since with no return statement it would
    // be deduced as void.
    host->StartRoutine(
        AfterWait(WaitUntil([]() -> bool { throw std::runtime_error("bad condition"); }), &done));
    engine.Step();
    EXPECT_FALSE(done);
    EXPECT_TRUE(log.Contains(LogLevel::Exception, "bad condition"));
}

TEST_F(RoutineTest, StartingOnAnInactiveOwnerIsRefused) {
    const LogCapture log;
    object->SetActive(false);
    int ticks = 0;
    const RoutineHandle handle = host->StartRoutine(Ticker(&ticks));
    EXPECT_FALSE(handle.IsRunning());
    // Calling Ticker creates the routine without running its body. A count of 0 shows that the
    // refused start never entered it.
    EXPECT_EQ(ticks, 0);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "StartRoutine on 'Owner'"));
}

TEST_F(RoutineTest, FreeStandingRoutinesRunOnTheEngineAndStopAtShutdown) {
    // Declared outside the inner scope, because the flag is written while the local engine is
    // being destroyed.
    bool freed = false;
    {
        Engine local;
        local.Routines().Start(WaitsForever(&freed));
        local.Run(2);
        EXPECT_FALSE(freed);
    }
    EXPECT_TRUE(freed);
}

} // namespace
