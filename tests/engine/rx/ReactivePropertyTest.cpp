/*
 * Exercises the reactive property, its read-only view and the subject by recording what
 * subscribers receive and comparing the whole sequence at the end. Lambdas push into local vectors
 * captured by reference, so order, repeats and omissions all show up in one comparison. The
 * property tests cover the value sent on subscription, the skipping of equal values and nested
 * sets. The subject tests cover disposal during an emission, completion, and handles that outlast
 * their source.
 */
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/ReadOnlyReactiveProperty.h"
#include "engine/rx/Subject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Disposable;
using engine::ReactiveProperty;

// The tag is taken by value so that append changes a private copy: "a" and 2 give "a2".
std::string Tagged(std::string tag, int value) {
    return tag.append(std::to_string(value));
}

TEST(ReactivePropertyTest, SubscriberGetsCurrentValueThenEachChange) {
    ReactiveProperty<int> level(3);
    std::vector<int> seen;
    level.Subscribe([&](int v) { seen.push_back(v); });
    level.SetValue(4);
    // Setting an equal value sends nothing, which is why 4 appears once in the expected list.
    level.SetValue(4);
    level.SetValue(5);
    EXPECT_EQ(seen, (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(level.Value(), 5);
    EXPECT_TRUE(level.HasValue());
}

TEST(ReactivePropertyTest, WithoutValueNothingIsSentUntilTheFirstSetEvenOfTheDefault) {
    ReactiveProperty<int> counter;
    std::vector<int> seen;
    counter.Subscribe([&](int v) { seen.push_back(v); });
    EXPECT_FALSE(counter.HasValue());
    EXPECT_TRUE(seen.empty());
    // Zero equals a default int, yet it is sent because no value was held before. The second zero
    // repeats a held value and is dropped.
    counter.SetValue(0);
    counter.SetValue(0);
    EXPECT_TRUE(counter.HasValue());
    EXPECT_EQ(seen, (std::vector<int>{0}));
}

TEST(ReactivePropertyTest, CopyIsIndependentAndAssignmentNotifiesTheTarget) {
    ReactiveProperty<std::string> source(std::string("a"));
    ReactiveProperty<std::string> copy(source);
    std::vector<std::string> seen;
    copy.Subscribe([&](const std::string& v) { seen.push_back(v); });
    source.SetValue("b");
    EXPECT_EQ(copy.Value(), "a");
    // Assignment copies the value into the existing property and keeps its subscribers, so the
    // earlier subscription receives "b".
    copy = source;
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b"}));
}

TEST(ReactivePropertyTest, ReadOnlyViewFollowsAndOutlivesTheProperty) {
    engine::ReadOnlyReactiveProperty<double> view;
    std::vector<double> seen;
    {
        ReactiveProperty<double> coins(10.0);
        view = coins;
        view.Subscribe([&](double v) { seen.push_back(v); });
        coins.SetValue(12.5);
    }
    // The view is read after the property's scope has closed, so it must hold the last value
    // without it.
    EXPECT_EQ(seen, (std::vector<double>{10.0, 12.5}));
    EXPECT_DOUBLE_EQ(view.Value(), 12.5);
}

TEST(ReactivePropertyTest, ValueSetInsideASubscriberReachesEveryoneBeforeTheOuterValueFinishes) {
    ReactiveProperty<int> value(0);
    std::vector<std::string> seen;
    value.Subscribe([&](int v) {
        seen.push_back(Tagged("a", v));
        if (v == 1) {
            value.SetValue(2);
        }
    });
    value.Subscribe([&](int v) { seen.push_back(Tagged("b", v)); });
    value.SetValue(1);
    // Subscribing yields a0 and b0. Setting 1 reaches the first subscriber, whose nested set
    // delivers 2 to both before the outer emission resumes with b1. The second subscriber
    // therefore receives the older value last.
    EXPECT_EQ(seen, (std::vector<std::string>{"a0", "b0", "a1", "a2", "b2", "b1"}));
}

TEST(SubjectTest, DisposingDuringEmissionIsSafeAndTheRestStillReceive) {
    engine::Subject<int> subject;
    std::vector<std::string> seen;
    // Declared ahead of the subscription because the lambda disposes through this variable.
    // Subscribing sends nothing here, so the handle is assigned before the first OnNext.
    Disposable second;
    subject.Subscribe([&](int v) { seen.push_back(Tagged("first", v)); });
    second = subject.Subscribe([&](int v) {
        seen.push_back(Tagged("second", v));
        second.Dispose();
    });
    subject.Subscribe([&](int v) { seen.push_back(Tagged("third", v)); });
    subject.OnNext(1);
    subject.OnNext(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"first1", "second1", "third1", "first2", "third2"}));
}

TEST(SubjectTest, ObserverDisposedByAnEarlierOneIsSkipped) {
    engine::Subject<int> subject;
    std::vector<std::string> seen;
    Disposable later;
    subject.Subscribe([&](int) {
        seen.push_back("early");
        later.Dispose();
    });
    later = subject.Subscribe([&](int) { seen.push_back("later"); });
    subject.OnNext(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"early"}));
}

TEST(SubjectTest, CompletionEndsEveryObserverAndLateSubscribersCompleteAtOnce) {
    engine::Subject<engine::Unit> subject;
    int values = 0;
    int completions = 0;
    subject.Subscribe([&](engine::Unit) { ++values; }, [&] { ++completions; });
    subject.OnNext({});
    subject.OnCompleted();
    // A value sent after completion is ignored, leaving the count at 1. The subscription below
    // gets only its completion call, which brings completions to 2.
    subject.OnNext({});
    subject.Subscribe([&](engine::Unit) { ++values; }, [&] { ++completions; });
    EXPECT_EQ(values, 1);
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(subject.HasObservers());
}

TEST(SubjectTest, StreamOfASubjectStaysSafeAfterTheSubjectIsGone) {
    auto subject = std::make_unique<engine::Subject<int>>();
    auto stream = subject->AsObservable();
    Disposable handle = stream.Subscribe([](int) {});
    subject.reset();
    handle.Dispose();
    EXPECT_TRUE(handle.IsDisposed());
}

} // namespace
