/*
 * Checks the operators on Subject and ReactiveProperty and how their subscriptions end. A value
 * pushed into the source passes through the chain to the subscriber, and ending the chain from
 * below, by First() or by Dispose(), has to detach it from the source again. HasObservers() on the
 * source shows whether that happened.
 */
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Subject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Disposable;
using engine::ReactiveProperty;
using engine::Subject;

TEST(OperatorsTest, SkipOneLeavesOutTheCurrentValue) {
    ReactiveProperty<bool> shown(false);
    std::vector<bool> seen;
    // A property sends its current value on subscribing, and Skip(1) drops just that one. The
    // returned handle is thrown away, which does not end the subscription.
    shown.Skip(1).Subscribe([&](bool v) { seen.push_back(v); });
    shown.SetValue(true);
    shown.SetValue(false);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST(OperatorsTest, WhereThenSelectChain) {
    Subject<int> numbers;
    std::vector<std::string> seen;
    // Of the numbers 1 to 5, Where lets 2 and 4 through, and Select sees only those.
    numbers.Where([](int v) { return v % 2 == 0; })
        .Select([](int v) { return std::string("#").append(std::to_string(v)); })
        .Subscribe([&](const std::string& v) { seen.push_back(v); });
    for (int i = 1; i <= 5; ++i) {
        numbers.OnNext(i);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"#2", "#4"}));
}

TEST(OperatorsTest, FirstTrueOfAPropertyCompletesAndLetsGoOfTheSource) {
    ReactiveProperty<bool> completed(false);
    std::vector<bool> seen;
    int completions = 0;
    // The initial false is filtered out before it reaches First, which therefore waits for the
    // first true, passes it on and completes.
    completed.Where([](bool v) { return v; })
        .First()
        .Subscribe([&](bool v) { seen.push_back(v); }, [&] { ++completions; });
    completed.SetValue(true);
    completed.SetValue(false);
    completed.SetValue(true);
    EXPECT_EQ(seen, (std::vector<bool>{true}));
    EXPECT_EQ(completions, 1);
}

TEST(OperatorsTest, FirstOfTheCurrentValueEndsInsideSubscribe) {
    Subject<int> never;
    ReactiveProperty<int> value(7);
    std::vector<int> seen;
    // The 7 arrives while Subscribe is still running, so the chain is over before the handle is
    // even assigned. The later 8 must not be seen.
    Disposable handle = value.First().Subscribe([&](int v) { seen.push_back(v); });
    value.SetValue(8);
    EXPECT_EQ(seen, (std::vector<int>{7}));

    Disposable pending =
        never.First([](int v) { return v > 1; }).Subscribe([&](int v) { seen.push_back(v); });
    EXPECT_TRUE(never.HasObservers());
    never.OnNext(1);
    // 1 fails the condition and is passed over; 2 meets it and ends the subscription, so 3 finds
    // no observer.
    never.OnNext(2);
    never.OnNext(3);
    EXPECT_FALSE(never.HasObservers());
    EXPECT_EQ(seen, (std::vector<int>{7, 2}));
}

TEST(OperatorsTest, DisposingTheChainEndsTheUpstreamSubscription) {
    Subject<int> numbers;
    Disposable handle = numbers.Skip(1).Where([](int) { return true; }).Subscribe([](int) {});
    EXPECT_TRUE(numbers.HasObservers());
    handle.Dispose();
    EXPECT_FALSE(numbers.HasObservers());
}

TEST(CompositeDisposableTest, DisposesAllAndLaterAdditionsAtOnce) {
    Subject<int> numbers;
    int received = 0;
    engine::CompositeDisposable group;
    numbers.Subscribe([&](int) { ++received; }).AddTo(group);
    numbers.Subscribe([&](int) { ++received; }).AddTo(group);
    numbers.OnNext(1);
    group.Dispose();
    numbers.OnNext(2);
    // The group is already disposed, so adding to it disposes the new subscription at once and 3
    // is not counted. The total stays at the 2 from the first value.
    Disposable late = numbers.Subscribe([&](int) { ++received; }).AddTo(group);
    numbers.OnNext(3);
    EXPECT_EQ(received, 2);
    EXPECT_TRUE(late.IsDisposed());
}

TEST(CompositeDisposableTest, ClearKeepsItUsableAndDestructionDisposes) {
    Subject<int> numbers;
    int received = 0;
    {
        engine::CompositeDisposable group;
        numbers.Subscribe([&](int) { ++received; }).AddTo(group);
        // Ends the subscription held so far but, unlike Dispose, leaves the group open for new
        // ones. The 1 is missed, the 2 is counted, and the 3 comes after the group's destructor
        // has ended the second subscription.
        group.Clear();
        numbers.OnNext(1);
        numbers.Subscribe([&](int) { ++received; }).AddTo(group);
        numbers.OnNext(2);
        EXPECT_FALSE(group.IsDisposed());
    }
    numbers.OnNext(3);
    EXPECT_EQ(received, 1);
}

} // namespace
