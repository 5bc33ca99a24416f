/*
 * Checks how tweens end early: by handle, by id, by target, together with their sequence, or
 * because their target was destroyed. An explicit kill runs OnKill, and runs OnComplete before it
 * when completion is asked for. A destroyed target silences both callbacks. The fixture supplies
 * ValueTo, which animates m_value, and Frame, which moves time on.
 */
#include "TweenFixture.h"

#include <string>
#include <vector>

namespace {

using engine::Sequence;
using engine::Tween;
using KillTest = TweenFixture;

TEST_F(KillTest, KillLeavesTheValueWhereItIsAndSkipsCompletion) {
    std::vector<std::string> events;
    Tween tween = ValueTo(10.0f, 1.0f).OnComplete([&] { events.push_back("complete"); }).OnKill([&] {
        events.push_back("kill");
    });
    Frame(0.5f);
    tween.Kill();
    Frame(0.5f);
    // Half of the one-second tween has run, so the value stays halfway to 10, and the second frame
    // does not move it.
    EXPECT_NEAR(m_value, 5.0f, 1e-4f);
    EXPECT_EQ(events, (std::vector<std::string>{"kill"}));
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(KillTest, KillWithCompletionJumpsToTheEndFirst) {
    std::vector<std::string> events;
    Tween tween =
        ValueTo(10.0f, 1.0f).SetDelay(1.0f).OnComplete([&] { events.push_back("complete"); }).OnKill([&] {
            events.push_back("kill");
        });
    Frame(0.5f);
    // The tween is still inside its one-second delay, yet completion sets the end value at once.
    tween.Kill(true);
    EXPECT_FLOAT_EQ(m_value, 10.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"complete", "kill"}));
}

// The child's OnKill still runs, so cleanup attached there can be relied on when the whole
// sequence is killed.
TEST_F(KillTest, KillingASequenceKillsItsTweensWithoutCompletingThem) {
    std::vector<std::string> events;
    Sequence flight = Sequence::Create();
    flight.Append(ValueTo(1.0f, 1.0f).OnComplete([&] { events.push_back("item complete"); }).OnKill([&] {
        events.push_back("item back to pool");
    }));
    flight.OnComplete([&] { events.push_back("flight complete"); });
    Frame(0.5f);
    flight.Kill();
    EXPECT_EQ(events, (std::vector<std::string>{"item back to pool"}));
}

TEST_F(KillTest, ByIdKillsOnlyMatchingTopLevelTweens) {
    int owner = 0;
    Tween named = ValueTo(1.0f, 1.0f).SetId("flight");
    // An id can be an address as well as a text; here the address serves as a key.
    Tween owned = ValueTo(1.0f, 1.0f).SetId(&owner);
    Tween other = ValueTo(1.0f, 1.0f).SetId("other");
    EXPECT_EQ(Tween::KillById("flight"), 1);
    // Passing true completes the tween. No frame has run and the three tweens share m_value, so
    // the final value of 1 can come from this call alone.
    EXPECT_EQ(Tween::KillById(&owner, true), 1);
    EXPECT_EQ(Tween::KillById("missing"), 0);
    EXPECT_FALSE(named.IsActive());
    EXPECT_FALSE(owned.IsActive());
    EXPECT_TRUE(other.IsActive());
    EXPECT_FLOAT_EQ(m_value, 1.0f);
}

TEST_F(KillTest, ByTargetKillsEveryTweenOfThatObject) {
    auto panel = std::make_shared<int>(0);
    auto otherPanel = std::make_shared<int>(0);
    Tween first = ValueTo(1.0f, 1.0f).SetTarget(panel);
    Sequence second = Sequence::Create();
    second.AppendInterval(1.0f).SetTarget(panel);
    Tween kept = ValueTo(1.0f, 1.0f).SetTarget(otherPanel);
    // A sequence counts as one tween with a target of its own, so the result is 2.
    EXPECT_EQ(Tween::KillByTarget(panel), 2);
    EXPECT_FALSE(first.IsActive());
    EXPECT_FALSE(second.IsActive());
    EXPECT_TRUE(kept.IsActive());
}

TEST_F(KillTest, DestroyedTargetIsNeverTouchedAgain) {
    auto target = std::make_shared<float>(0.0f);
    std::weak_ptr<float> weak = target;
    int writes = 0;
    int callbacks = 0;
    // The lambdas dereference the locked pointer without a check, so a call after the target is
    // gone would not go unnoticed.
    Tween tween = Tween::To([weak] { return *weak.lock(); },
                            [weak, &writes](float v) {
                                ++writes;
                                *weak.lock() = v;
                            },
                            1.0f, 1.0f)
                      .SetTarget(target)
                      .OnComplete([&] { ++callbacks; })
                      .OnKill([&] { ++callbacks; });
    Frame(0.25f);
    EXPECT_EQ(writes, 1);
    // This is the last strong reference: the tween must hold its target weakly, or the reset would
    // not destroy it.
    target.reset();
    // Four more frames pass the tween's full second, so its completion would have been due.
    Frames(4, 0.25f);
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(callbacks, 0);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(KillTest, KillWithCompletionOfADestroyedTargetRunsNothing) {
    auto target = std::make_shared<int>(0);
    int calls = 0;
    Tween tween = Tween::To([] { return 0.0f; }, [&](float) { ++calls; }, 1.0f, 1.0f)
                      .SetTarget(target)
                      .OnComplete([&] { ++calls; })
                      .OnKill([&] { ++calls; });
    // The target goes before any frame has run. Kill(true) would normally write the end value and
    // run both callbacks, and the one counter catches all three.
    target.reset();
    tween.Kill(true);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(KillTest, TweenOfADestroyedTargetInsideASequenceIsSkippedAndTheSequenceGoesOn) {
    auto target = std::make_shared<int>(0);
    int writes = 0;
    bool completed = false;
    float other = 0.0f;
    Sequence sequence = Sequence::Create();
    // The target belongs to the first child, not to the sequence. When it is destroyed, that child
    // stops writing while the joined one and the sequence still finish at one second.
    sequence.Append(Tween::To([] { return 0.0f; }, [&](float) { ++writes; }, 1.0f, 1.0f).SetTarget(target))
        .Join(Tween::To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f))
        .OnComplete([&] { completed = true; });
    Frame(0.25f);
    target.reset();
    Frames(3, 0.25f);
    EXPECT_EQ(writes, 1);
    EXPECT_FLOAT_EQ(other, 1.0f);
    EXPECT_TRUE(completed);
}

} // namespace
