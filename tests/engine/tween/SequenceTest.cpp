/*
 * Checks sequences, which place tweens, pauses and callbacks on one timeline and play them as a
 * single tween. One group of tests logs events with the frame they happen in and compares the
 * whole log, so both time and order are fixed. The other group reads the animated values after a
 * number of frames. Sequences are built before the first frame; later changes are refused with a
 * log message.
 */
#include "TweenFixture.h"

#include <string>
#include <vector>

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Sequence;
using engine::Tween;
using SequenceTest = TweenFixture;

/// Tweens of named floats that write what happens to a shared log with the frame time.
class TimelineTest : public TweenFixture {
protected:
    // The value is captured by reference and must outlive the tween, which is why the tests pass
    // fixture members. The linear ease makes values halfway through easy to work out.
    Tween Named(const std::string& name, float& value, float duration) {
        return Tween::To([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, duration)
            .SetEase(Ease::Linear)
            .OnStart([this, name] { Note(name + " start"); })
            .OnComplete([this, name] { Note(name + " end"); });
    }
    engine::TweenCore::Callback Mark(const std::string& name) {
        return [this, name] { Note(name); };
    }
    void Note(const std::string& what) { m_log.push_back(what + " @" + std::to_string(m_frame)); }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            // Counted before the step, so events of the first frame read @1 and frame n ends at n
            // * 0.25 seconds.
            ++m_frame;
            Frame(0.25f);
        }
    }

    std::vector<std::string> m_log;
    int m_frame = 0;
    float m_a = 0.0f, m_b = 0.0f, m_c = 0.0f, m_d = 0.0f;
};

TEST_F(TimelineTest, AppendJoinInsertIntervalAndCallbacksRunAtTheirTimes) {
    // a 0-1, b joins a 0-0.5, c inserted 0.25-0.5, interval 1-1.5, callback at 1.5, d 1.5-2.5.
    Sequence sequence = Sequence::Create();
    // Insert and InsertCallback take times from the start of the sequence and do not move the
    // point where Append continues. The pause therefore starts at 1, when a ends, and the length
    // is 1 + 0.5 + 1 = 2.5.
    sequence.Append(Named("a", m_a, 1.0f))
        .Join(Named("b", m_b, 0.5f))
        .Insert(0.25f, Named("c", m_c, 0.25f))
        .AppendInterval(0.5f)
        .AppendCallback(Mark("callback"))
        .Append(Named("d", m_d, 1.0f))
        .InsertCallback(0.0f, Mark("first"));
    sequence.OnComplete(Mark("sequence end"));
    EXPECT_FLOAT_EQ(sequence.Duration(), 2.5f);
    Run(1);
    EXPECT_NEAR(m_a, 0.25f, 1e-4f);
    EXPECT_NEAR(m_b, 0.5f, 1e-4f);
    Run(9);
    // Within a frame, events run by their time on the timeline, and at equal times in the order
    // they were added: "first" sits at 0 but was added last, so it follows a and b. c starts at
    // 0.25, still in frame 1.
    EXPECT_EQ(m_log, (std::vector<std::string>{"a start @1", "b start @1", "first @1", "c start @1",
                                               "b end @2", "c end @2", "a end @4", "callback @6",
                                               "d start @6", "d end @10", "sequence end @10"}));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TimelineTest, PrependMovesEverythingLater) {
    Sequence sequence = Sequence::Create();
    // a is added first but moves back by the half second that b takes. At 0.5 the end of b comes
    // before the start of a.
    sequence.Append(Named("a", m_a, 0.5f)).Prepend(Named("b", m_b, 0.5f));
    Run(4);
    EXPECT_EQ(m_log, (std::vector<std::string>{"b start @1", "b end @2", "a start @2", "a end @4"}));
}

TEST_F(TimelineTest, EmptySequenceWithDelayCallsBackAfterTheDelay) {
    // No handle is kept; the sequence runs on without one. Three frames are run to show that the
    // callback comes once, at frame 2.
    Sequence::Create().SetDelay(0.5f).OnComplete(Mark("done"));
    Run(3);
    EXPECT_EQ(m_log, (std::vector<std::string>{"done @2"}));
}

TEST_F(TimelineTest, RestartLoopsReplayChildrenAndCallbacks) {
    Sequence sequence = Sequence::Create();
    sequence.Append(Named("a", m_a, 0.5f)).AppendCallback(Mark("tick")).SetLoops(2);
    Run(1);
    EXPECT_NEAR(m_a, 0.5f, 1e-4f);
    Run(2);
    EXPECT_NEAR(m_a, 0.5f, 1e-4f); // second loop, back from the start
    Run(1);
    // The second loop repeats the end and the tick, but OnStart runs just once.
    EXPECT_EQ(m_log, (std::vector<std::string>{"a start @1", "a end @2", "tick @2", "a end @4", "tick @4"}));
}

TEST_F(SequenceTest, YoyoSequencePlaysItsChildrenBackward) {
    Sequence sequence = Sequence::Create();
    sequence.Append(ValueTo(10.0f, 1.0f)).SetLoops(2, LoopType::Yoyo);
    // Six frames are 1.5 seconds: one forward and half of the way back, so 10 has fallen to 5.
    Frames(6, 0.25f);
    EXPECT_NEAR(m_value, 5.0f, 1e-4f);
    Frames(2, 0.25f);
    EXPECT_NEAR(m_value, 0.0f, 1e-4f);
}

TEST_F(SequenceTest, ChildStartsFromWhatTheTweenBeforeItLeft) {
    Sequence sequence = Sequence::Create();
    // The relative tween reads its start when its turn comes. It finds 4 and ends at 4 + 2 = 6; a
    // start read at creation would have been 0 and ended at 2.
    sequence.Append(ValueTo(4.0f, 1.0f)).Append(ValueTo(2.0f, 1.0f).SetRelative());
    Frames(6, 0.25f);
    EXPECT_NEAR(m_value, 5.0f, 1e-4f);
    Frames(2, 0.25f);
    EXPECT_NEAR(m_value, 6.0f, 1e-4f);
}

TEST_F(SequenceTest, NestedSequencesAndDelaysOfChildren) {
    float inner = 0.0f;
    Sequence child = Sequence::Create();
    child.AppendInterval(0.25f).Append(
        Tween::To([&] { return inner; }, [&](float v) { inner = v; }, 1.0f, 0.5f).SetEase(Ease::Linear));
    Sequence parent = Sequence::Create();
    parent.Append(ValueTo(1.0f, 0.5f).SetDelay(0.5f)).Append(child);
    // A child's delay counts towards the length: 0.5 + 0.5 for the first and 0.25 + 0.5 for the
    // nested sequence make 1.75.
    EXPECT_FLOAT_EQ(parent.Duration(), 1.75f);
    Frames(4, 0.25f);
    EXPECT_NEAR(m_value, 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(inner, 0.0f);
    Frames(2, 0.25f);
    EXPECT_NEAR(inner, 0.5f, 1e-4f);
}

TEST_F(SequenceTest, MisuseIsLoggedAndIgnored) {
    engine::LogCapture capture;
    Tween started = ValueTo(1.0f, 1.0f);
    Frame(0.25f);
    Sequence sequence = Sequence::Create();
    sequence.Append(started);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "already started"));
    Tween loose = ValueTo(1.0f, 1.0f);
    sequence.Append(loose);
    Sequence other = Sequence::Create();
    // The tween already belongs to the first sequence and stays there; this second Append is
    // refused.
    other.Append(loose);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "already in a sequence"));
    // This frame starts the sequence, which closes it to the AppendInterval that follows.
    Frame(0.25f);
    sequence.AppendInterval(1.0f);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error,
                                 "Sequence::AppendInterval: the sequence has already started"));
    // A tween inside a sequence cannot be killed alone, so the call warns and leaves it active.
    loose.Kill();
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "killed with its sequence"));
    EXPECT_TRUE(loose.IsActive());
    // A default-constructed handle refers to no sequence, unlike one from Create; using it logs an
    // error.
    Sequence empty;
    empty.AppendInterval(1.0f);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "handle is empty"));
}

} // namespace
