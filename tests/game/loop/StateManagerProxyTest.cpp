/*
 * Checks how state changes reach subscribers and how the hub tracks the current and the previous
 * state. A subscription names a state class, a base class or an interface, and a dispatched state
 * runs the callbacks of the types it matches, as the static registrations describe them. The later
 * tests use the event without the hub: callbacks are removed by equality and may change the
 * subscriptions while a dispatch runs.
 */
#include "game/loop/StateManagerProxy.h"
#include "game/loop/BaseGameState.h"

#include "engine/core/TypeRegistry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class IProbeMarker {
public:
    virtual ~IProbeMarker() = default;
};
class ProbeEndState : public game::BaseGameState {};
class ProbeCompleteState : public ProbeEndState, public IProbeMarker {};
class ProbeFailState : public ProbeEndState {};
class ProbeOtherState : public game::BaseGameState {};

// The marker is no game state, so it is registered as an interface and tied to ProbeCompleteState
// alone, the one probe that reaches marker subscribers.
const auto kMarker = engine::TypeRegistration<IProbeMarker>("IProbeMarker").AsInterface();
const auto kEnd = engine::TypeRegistration<ProbeEndState>("ProbeEndState").Base<game::BaseGameState>();
const auto kComplete = engine::TypeRegistration<ProbeCompleteState>("ProbeCompleteState")
                           .Base<ProbeEndState>()
                           .Interface<IProbeMarker>();
const auto kFail = engine::TypeRegistration<ProbeFailState>("ProbeFailState").Base<ProbeEndState>();
const auto kOther = engine::TypeRegistration<ProbeOtherState>("ProbeOtherState").Base<game::BaseGameState>();

/// Records which of its handlers ran, in order.
struct Listener {
    std::vector<std::string> calls;
    void OnBase(game::BaseGameState&) { calls.push_back("base"); }
    void OnEnd(ProbeEndState&) { calls.push_back("end"); }
    void OnComplete(ProbeCompleteState&) { calls.push_back("complete"); }
    void OnMarker(IProbeMarker&) { calls.push_back("marker"); }
};

TEST(StateManagerProxyTest, EventsWithoutSubscribersDoNothing) {
    game::StateManagerProxy hub;
    hub.OnStateComplete();
    hub.OnReturnToMenu();
    hub.OnLevelComplete();
    hub.OnLevelRestart();
    hub.OnLevelFail();
    EXPECT_EQ(hub.CurrentState(), nullptr);
    EXPECT_EQ(hub.PreviewState(), nullptr);
}

TEST(StateManagerProxyTest, DispatchesByClassBaseAndInterfaceInFirstSubscriptionOrder) {
    game::StateManagerProxy hub;
    Listener listener;
    auto& enter = hub.StateEnterSubscribers();
    // The order here is neither base first nor most derived first, so the expected list can match
    // only the order of subscription.
    enter.Subscribe<ProbeEndState>({&listener, &Listener::OnEnd});
    enter.Subscribe({&listener, &Listener::OnBase});
    enter.Subscribe<IProbeMarker>({&listener, &Listener::OnMarker});
    enter.Subscribe<ProbeCompleteState>({&listener, &Listener::OnComplete});

    ProbeCompleteState complete;
    hub.OnStateEnter(complete);
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"end", "base", "marker", "complete"}));
    EXPECT_EQ(hub.CurrentState(), &complete);

    // A sibling class reaches its base's lists, never the sibling's.
    listener.calls.clear();
    ProbeFailState fail;
    hub.OnStateEnter(fail);
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"end", "base"}));
    listener.calls.clear();
    ProbeOtherState other;
    hub.OnStateEnter(other);
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"base"}));
}

TEST(StateManagerProxyTest, ExitOfANoLongerCurrentStateKeepsTheNewOne) {
    game::StateManagerProxy hub;
    Listener listener;
    hub.StateExitSubscribers().Subscribe({&listener, &Listener::OnBase});
    ProbeOtherState first;
    ProbeFailState second;
    // Both states are entered before either exits, so the exit of first comes late: its subscriber
    // still hears of it, but it must not clear a current state that has moved on. The exit of
    // second does match, and current becomes null.
    hub.OnStateEnter(first);
    hub.OnStateEnter(second);
    hub.OnStateExit(first);
    EXPECT_EQ(hub.CurrentState(), &second);
    EXPECT_EQ(hub.PreviewState(), &first);
    EXPECT_EQ(listener.calls.size(), 1u);
    hub.OnStateExit(second);
    EXPECT_EQ(hub.CurrentState(), nullptr);
    EXPECT_EQ(hub.PreviewState(), &second);
}

TEST(StateManagerProxyTest, UnsubscribeRemovesOneEqualCallback) {
    game::BaseGameStateEvent event;
    Listener listener;
    Listener other;
    event.Subscribe({&listener, &Listener::OnBase});
    // The same callback twice makes two entries and two calls per dispatch; the one successful
    // Unsubscribe below leaves a single call.
    event.Subscribe({&listener, &Listener::OnBase});
    ProbeOtherState state;
    event.CallEvent(state);
    EXPECT_EQ(listener.calls.size(), 2u);

    // Equality covers the target object as well as the method, so the same method on another
    // listener finds nothing. The next line fails because nothing was subscribed for
    // ProbeEndState.
    EXPECT_FALSE(event.Unsubscribe({&other, &Listener::OnBase}));
    EXPECT_FALSE(event.Unsubscribe<ProbeEndState>({&listener, &Listener::OnEnd}));
    EXPECT_TRUE(event.Unsubscribe({&listener, &Listener::OnBase}));
    listener.calls.clear();
    event.CallEvent(state);
    EXPECT_EQ(listener.calls.size(), 1u);
}

TEST(StateManagerProxyTest, CallbacksMayUnsubscribeAndSubscribeDuringADispatch) {
    game::BaseGameStateEvent event;
    std::vector<std::string> calls;
    // The addresses of these two identify the callbacks, so it doesn't matter that both hold 0,
    // but they must be separate objects.
    const int firstKey = 0;
    const int secondKey = 0;
    game::StateCallback second(&secondKey, [&calls](game::BaseGameState&) { calls.push_back("second"); });
    event.Subscribe(game::StateCallback(&firstKey, [&](game::BaseGameState&) {
        calls.push_back("first");
        event.Unsubscribe(second);
        // A type that has no list yet: the walk over the types must survive it.
        event.Subscribe<ProbeEndState>(
            game::StateCallback(&calls, [&calls](game::BaseGameState&) { calls.push_back("late"); }));
    }));
    event.Subscribe(second);
    ProbeOtherState state;
    // The first callback removes second in mid-dispatch, yet second still runs: the removal counts
    // from the next dispatch on. The late callback stays silent both times because ProbeOtherState
    // isn't a ProbeEndState.
    event.CallEvent(state);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    calls.clear();
    event.CallEvent(state);
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
}

} // namespace
