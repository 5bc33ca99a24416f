/*
 * Pins down the engine's frame loop: how many fixed steps a frame runs, the order of its phases,
 * and what happens on faults, nested steps and systems that come or go. Small frame systems and
 * hooks count their calls or write to a Journal, and a ManualClock fixes the frame length where
 * exact step counts matter. Systems living on the stack are added by reference and taken out of
 * the engine again before they go out of scope.
 */
#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/time/ManualClock.h"
#include "tests/support/engine/Recorder.h"

using namespace engine;
using testsupport::Journal;
using testsupport::Recorder;

namespace {

/// A frame system that writes its phases into a journal under its label.
class RecordingSystem : public FrameSystem {
public:
    RecordingSystem(Journal& journal, std::string label, int order)
        : m_journal(journal), m_label(std::move(label)), m_order(order) {}
    int Order() const override { return m_order; }
    void FixedUpdate(const Time& time) override {
        m_journal.Add(m_label + ".Fixed");
        // Inside a fixed step DeltaTime gives the fixed step length, not the frame's; the values
        // are kept so a test can compare them afterwards.
        fixedDeltas.push_back(time.DeltaTime());
        EXPECT_TRUE(time.InFixedStep());
    }
    void Update(const Time&) override { m_journal.Add(m_label + ".Update"); }
    void LateUpdate(const Time&) override { m_journal.Add(m_label + ".Late"); }
    void EndOfFrame(const Time&) override { m_journal.Add(m_label + ".End"); }

    std::vector<float> fixedDeltas;

private:
    Journal& m_journal;
    std::string m_label;
    int m_order;
};

/// Counts fixed steps and nothing else.
class FixedCounter : public FrameSystem {
public:
    int steps = 0;
    void FixedUpdate(const Time&) override { ++steps; }
};

class ThrowingSystem : public FrameSystem {
public:
    void Update(const Time&) override { throw std::logic_error("system fault"); }
};

TEST(EngineLoopTest, FixedStepsFollowTheTimeScale) {
    const struct {
        float scale;
        int steps;
    } cases[] = {{0.0f, 0}, {0.5f, 5}, {1.0f, 10}, {2.0f, 20}};
    for (const auto& c : cases) {
        // A new engine for each case keeps leftover step time from carrying over. Ten frames of
        // 0.02 s at scale 0.5 are 0.1 s of game time, or 5 fixed steps of 0.02 s, while real time
        // still reaches 0.2 s.
        Engine engine(std::make_unique<ManualClock>(0.02f));
        engine.GetTime().SetTimeScale(c.scale);
        FixedCounter counter;
        engine.AddSystem(counter);
        engine.Run(10);
        EXPECT_EQ(counter.steps, c.steps) << "time scale " << c.scale;
        EXPECT_NEAR(engine.GetTime().RealtimeSinceStart(), 0.2, 1e-6) << "real time runs at any scale";
        engine.RemoveSystem(counter);
    }
}

TEST(EngineLoopTest, ALongFrameRunsAtMostTheCappedStepsAndDropsTheRest) {
    auto clock = std::make_unique<ManualClock>(1.0f);
    // The engine takes ownership of the clock below, so this reference is the way to change the
    // frame length later; it is good only while the engine lives.
    ManualClock& manual = *clock;
    Engine engine(std::move(clock));
    auto counter = std::make_shared<FixedCounter>();
    engine.AddSystem(counter);
    // A one-second frame asks for 50 steps of 0.02 s, of which 8 may run. If the other 42 were
    // kept, the next short frame would run more than its single step.
    engine.SetMaxFixedStepsPerFrame(8);
    engine.Step();
    EXPECT_EQ(counter->steps, 8);
    manual.SetDelta(0.02f);
    engine.Step();
    EXPECT_EQ(counter->steps, 9) << "the dropped time does not come back";
}

TEST(EngineLoopTest, PhasesRunInOrderWithSystemsBeforeComponents) {
    Journal journal;
    Engine engine(std::make_unique<ManualClock>(0.02f));
    RecordingSystem late(journal, "S2", 10);
    RecordingSystem early(journal, "S1", -5);
    // The systems are added in the reverse of their order values, 10 before -5, so the expected
    // journal shows that Order decides and not the time of adding.
    engine.AddSystem(late);
    engine.AddSystem(early);
    engine.SetInputHook([&] { journal.Add("Input"); });
    engine.SetRenderHook([&] { journal.Add("Render"); });
    GameObject::Create()->AddComponent<Recorder>(journal, "C");
    // Take also empties the journal, which drops anything the component recorded while it was
    // being added.
    journal.Take();
    engine.AddEndOfFrame([&] { journal.Add("Once"); });

    engine.Step();
    EXPECT_EQ(journal.Take(),
              "Input C.Start S1.Fixed S2.Fixed C.FixedUpdate S1.Update S2.Update C.Update S1.Late "
              "S2.Late C.LateUpdate S1.End S2.End Once Render");
    // A second frame shows what happens only once: the component's Start and the end-of-frame
    // callback are both gone.
    engine.Step();
    EXPECT_EQ(journal.Take(),
              "Input S1.Fixed S2.Fixed C.FixedUpdate S1.Update S2.Update C.Update S1.Late S2.Late "
              "C.LateUpdate S1.End S2.End Render");
    EXPECT_EQ(early.fixedDeltas, (std::vector<float>{0.02f, 0.02f}));
    engine.RemoveSystem(late);
    engine.RemoveSystem(early);
}

TEST(EngineLoopTest, EndOfFrameCallbackAddedAtTheEndOfFrameRunsNextFrame) {
    Engine engine;
    int runs = 0;
    engine.AddEndOfFrame([&] {
        ++runs;
        // The inner callback is added while the callbacks are being run, so it has to wait for the
        // next frame. It does not add itself again, hence the counts 1, 2 and 2.
        Engine::Current()->AddEndOfFrame([&] { ++runs; });
    });
    engine.Step();
    EXPECT_EQ(runs, 1);
    engine.Step();
    EXPECT_EQ(runs, 2);
    engine.Step();
    EXPECT_EQ(runs, 2);
}

TEST(EngineLoopTest, FaultsInSystemsHooksAndCallbacksAreLoggedAndTheFrameGoesOn) {
    const LogCapture log;
    Engine engine;
    auto faulty = std::make_shared<ThrowingSystem>();
    engine.AddSystem(faulty);
    // An int carries no message, unlike the logic_error of the system, so the log can only speak
    // of an unknown exception and name the hook.
    engine.SetRenderHook([] { throw 42; });
    bool reachedEnd = false;
    engine.AddEndOfFrame([&] { reachedEnd = true; });
    engine.Step();
    EXPECT_TRUE(reachedEnd);
    EXPECT_TRUE(log.Contains(LogLevel::Exception, "system fault"));
    EXPECT_TRUE(log.Contains(LogLevel::Exception, "Render hook of 'Engine': unknown exception"));
    EXPECT_EQ(engine.GetTime().FrameCount(), 1);
}

TEST(EngineLoopTest, StepFromInsideAFrameIsRefused) {
    const LogCapture log;
    Engine engine;
    // The nested call must return without running a frame: the count stays at 1 and an error is
    // logged.
    engine.AddEndOfFrame([&] { engine.Step(); });
    engine.Step();
    EXPECT_EQ(engine.GetTime().FrameCount(), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "inside a frame"));
}

TEST(EngineLoopTest, ASystemRemovedDuringAPhaseDoesNotRunAgain) {
    Journal journal;
    Engine engine;
    // The check means something only if the remover's Update comes first, hence order 1 here
    // against the order the remover inherits from FrameSystem.
    RecordingSystem second(journal, "S2", 1);
    struct Remover : FrameSystem {
        FrameSystem* target = nullptr;
        void Update(const Time&) override { Engine::Current()->RemoveSystem(*target); }
    } remover;
    remover.target = &second;
    engine.AddSystem(remover);
    engine.AddSystem(second);
    engine.Step();
    // Only the Update entry is looked for, since phases before the removal may already have
    // recorded this system.
    EXPECT_EQ(journal.Take().find("S2.Update"), std::string::npos);
    engine.RemoveSystem(remover);
}

} // namespace

TEST(EngineLoopTest, SystemOfATypeIsCreatedOnceAndTicked) {
    Engine engine;
    EXPECT_EQ(engine.FindSystem<FixedCounter>(), nullptr);
    // System creates the instance on first use and returns the same one afterwards, whereas
    // FindSystem only looks and gives null.
    FixedCounter& counter = engine.System<FixedCounter>();
    EXPECT_EQ(&engine.System<FixedCounter>(), &counter);
    // The fixed step is matched to the engine's default frame of 1/60 s, so one frame runs exactly
    // one step; the usual 0.02 s is longer than that frame and would leave the first one without
    // any.
    engine.GetTime().SetFixedDeltaTime(1.0f / 60.0f);
    engine.Step();
    EXPECT_EQ(counter.steps, 1);
    engine.RemoveSystem(counter);
    EXPECT_EQ(engine.FindSystem<FixedCounter>(), nullptr);
}
