/*
 * Checks how a SignalBus delivers payloads and how it reports misuse. A signal is identified by
 * its payload type plus an optional string id, and has to be declared before it can be subscribed
 * to or fired without complaint. Handlers append to a local list, which shows who ran and in what
 * order. Complaints are read from a LogCapture created before the calls it is meant to observe.
 */
#include "engine/signals/SignalBus.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"
#include "engine/signals/SignalBusInstaller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::SignalBus;
using engine::SignalSubscription;

struct ShowPanelSignal {
    std::string panelId;
};

TEST(SignalBusTest, SubscribersHearInSubscriptionOrderWithPayload) {
    SignalBus bus;
    bus.DeclareSignal<ShowPanelSignal>();
    std::vector<std::string> heard;
    bus.Subscribe<ShowPanelSignal>([&](const ShowPanelSignal& s) { heard.push_back("first " + s.panelId); });
    // A handler may leave out the payload parameter. It still keeps its place between the two that
    // take one.
    bus.Subscribe<ShowPanelSignal>([&] { heard.push_back("second"); });
    bus.Subscribe<ShowPanelSignal>([&](const ShowPanelSignal& s) { heard.push_back("third " + s.panelId); });
    bus.Fire(ShowPanelSignal{"home"});
    EXPECT_EQ(heard, (std::vector<std::string>{"first home", "second", "third home"}));
}

TEST(SignalBusTest, IdsKeepSignalsOfOnePayloadTypeApart) {
    SignalBus bus;
    bus.DeclareSignal<int>().WithId("OnPush");
    bus.DeclareSignal<int>().WithId("OnReview");
    bus.DeclareSignal<float>().WithId("CatapultPower");
    std::vector<std::string> heard;
    bus.Subscribe<int>("OnPush", [&](const int& v) { heard.push_back("push " + std::to_string(v)); });
    bus.Subscribe<int>("OnReview", [&](const int& v) { heard.push_back("review " + std::to_string(v)); });
    bus.Subscribe<float>("CatapultPower",
                         [&](const float& v) { heard.push_back(v > 0.5f ? "strong" : "weak"); });
    // Fired in a different order from the declarations, so the expected list shows that each id
    // reaches its own handler and not merely the first int one.
    bus.Fire("OnReview", 0);
    bus.Fire("OnPush", 1);
    bus.Fire("CatapultPower", 0.75f);
    EXPECT_EQ(heard, (std::vector<std::string>{"review 0", "push 1", "strong"}));
    EXPECT_TRUE(bus.IsDeclared<int>("OnPush"));
    // Declaring a type under an id does not declare the signal of that type without an id.
    EXPECT_FALSE(bus.IsDeclared<int>());
}

// On the first fire "self" removes itself, then "remover" removes "other" before its turn and adds
// a handler that has to wait. On the second fire "remover" adds another one, which waits too, so
// "added" is heard once and not twice.
TEST(SignalBusTest, UnsubscribingDuringAFireSkipsTheRemovedAndDefersTheAdded) {
    SignalBus bus;
    bus.DeclareSignal<bool>().WithId("OnNearWall");
    std::vector<std::string> heard;
    // Declared before the handlers because these capture them by reference and read them during a
    // fire, after Subscribe has returned the real values.
    SignalSubscription self = 0;
    SignalSubscription other = 0;
    self = bus.Subscribe<bool>("OnNearWall", [&] {
        heard.push_back("self");
        bus.Unsubscribe(self);
    });
    bus.Subscribe<bool>("OnNearWall", [&] {
        heard.push_back("remover");
        bus.Unsubscribe(other);
        bus.Subscribe<bool>("OnNearWall", [&] { heard.push_back("added"); });
    });
    other = bus.Subscribe<bool>("OnNearWall", [&] { heard.push_back("other"); });
    bus.Subscribe<bool>("OnNearWall", [&] { heard.push_back("last"); });
    bus.Fire("OnNearWall", true);
    EXPECT_EQ(heard, (std::vector<std::string>{"self", "remover", "last"}));
    heard.clear();
    bus.Fire("OnNearWall", false);
    EXPECT_EQ(heard, (std::vector<std::string>{"remover", "last", "added"}));
}

// Each row holds one misuse, the level it is logged at and the message text, which includes the id
// only if the signal has one.
TEST(SignalBusTest, MisuseIsLoggedAndIgnored) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas in the table cannot capture and must work
        // through the bus they are given.
        void (*act)(SignalBus&);
        engine::LogLevel level;
        const char* text;
    };
    const Case cases[] = {
        {"undeclared fire", [](SignalBus& b) { b.Fire("PersonKilled", 1); }, engine::LogLevel::Error,
         "SignalBus: fired undeclared signal 'int' with id 'PersonKilled'"},
        {"required subscriber",
         [](SignalBus& b) {
             // Raises the report for a missing subscriber from the default warning, shown in the
             // next row, to an error.
             b.DeclareSignal<int>().RequireSubscriber();
             b.Fire(3);
         },
         engine::LogLevel::Error, "SignalBus: fired signal 'int' with no subscriber"},
        {"default warns",
         [](SignalBus& b) {
             b.DeclareSignal<int>().WithId("OnSelected");
             b.Fire("OnSelected", 3);
         },
         engine::LogLevel::Warning, "SignalBus: fired signal 'int' with id 'OnSelected' with no subscriber"},
        {"undeclared subscribe", [](SignalBus& b) { EXPECT_EQ(b.Subscribe<int>([] {}), 0u); },
         engine::LogLevel::Error, "SignalBus: subscribe to undeclared signal 'int'"},
        {"unknown unsubscribe", [](SignalBus& b) { b.Unsubscribe(42); }, engine::LogLevel::Error,
         "SignalBus: unsubscribe of unknown subscription 42"},
        {"declared twice",
         [](SignalBus& b) {
             b.DeclareSignal<int>().WithId("OnPush");
             // DeclareSignal alone does not yet know the id, so the clash can only be noticed once
             // WithId supplies it.
             b.DeclareSignal<int>().WithId("OnPush");
         },
         engine::LogLevel::Error, "signal 'int' with id 'OnPush' is already declared"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // A new capture and bus for each row, so a message or declaration from one row cannot
        // satisfy another. The capture comes first and thus outlives the bus.
        engine::LogCapture log;
        SignalBus bus;
        test.act(bus);
        EXPECT_TRUE(log.Contains(test.level, test.text));
    }
}

TEST(SignalBusTest, OptionalSubscribersAndTryFormsAreSilent) {
    engine::LogCapture log;
    SignalBus bus;
    bus.DeclareSignal<ShowPanelSignal>().OptionalSubscriber();
    bus.DeclareSignal<int>().RequireSubscriber();
    bus.Fire(ShowPanelSignal{"home"});
    // This signal requires a subscriber and has none, and the next call uses a type that was not
    // declared; the Try form passes over both without a log entry.
    bus.TryFire(5);
    bus.TryFire(std::string("undeclared"));
    EXPECT_FALSE(bus.TryUnsubscribe(7));
    const SignalSubscription subscription = bus.Subscribe<int>([] {});
    EXPECT_TRUE(bus.TryUnsubscribe(subscription));
    // The same handle succeeds once only; the second attempt returns false, as an unknown handle
    // does.
    EXPECT_FALSE(bus.TryUnsubscribe(subscription));
    EXPECT_EQ(log.Entries().size(), 0u);
}

TEST(SignalBusTest, InstallerBindsOneBusEveryContainerBelowShares) {
    auto project = engine::DiContainer::Create("Project");
    engine::SignalBusInstaller(engine::MissingSubscriberResponse::Ignore).InstallBindings(*project);
    auto bus = project->Resolve<SignalBus>();
    ASSERT_NE(bus, nullptr);
    EXPECT_EQ(project->CreateSubContainer("Scene")->Resolve<SignalBus>(), bus);
    engine::LogCapture log;
    bus->DeclareSignal<int>();
    // The declaration names no response of its own, so the Ignore given to the installer applies.
    // With a plain SignalBus the same fire logs a warning.
    bus->Fire(1);
    EXPECT_EQ(log.Entries().size(), 0u);
}

} // namespace
