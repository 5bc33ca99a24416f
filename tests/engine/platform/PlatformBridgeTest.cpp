/*
 * Tests both directions of the bridge between the engine and its platform, with a fake in the
 * platform's place. Outgoing calls pass through CallStatic to the fake, which records them and
 * answers a few known methods; the bridge then turns the answer into the type asked for, or into a
 * default. Incoming messages may be sent from another thread and wait in the bridge until Update
 * or DeliverMessages hands them to the receivers on the polling thread.
 */
#include "engine/platform/PlatformBridge.h"

#include "engine/log/Log.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using engine::BridgeArgument;
using engine::BridgeResult;
using engine::BridgeStringMap;
using engine::PlatformBridge;

/// Answers for one class only and remembers every call.
class FakeSide : public engine::PlatformSide {
public:
    static constexpr const char* kClass = "org.example.Bridge";

    bool HasClass(const std::string& className) const override { return className == kClass; }

    std::optional<BridgeResult> CallStatic(const std::string& className, const std::string& method,
                                           const std::vector<BridgeArgument>& arguments) override {
        // Recorded before the class is checked, so calls that get no answer are kept as well.
        calls.push_back({method, arguments});
        if (className != kClass) {
            return std::nullopt;
        }
        if (method == "isReady") {
            return BridgeResult(true);
        }
        if (method == "getLevel") {
            return BridgeResult(7);
        }
        if (method == "getChannel") {
            return BridgeResult(std::string("store"));
        }
        // An empty BridgeResult means the call worked and returned nothing. That differs from
        // std::nullopt, which says that the class or method was not found.
        if (method == "track") {
            return BridgeResult();
        }
        return std::nullopt;
    }

    // Holds the method name and arguments of each call in order; the class name is not kept.
    std::vector<std::pair<std::string, std::vector<BridgeArgument>>> calls;
};

class PlatformBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The console is silenced because some tests provoke warnings on purpose; LogCapture still
        // sees them.
        engine::Log::SetConsoleEnabled(false);
        bridge.SetPlatformSide(side);
    }

    std::shared_ptr<FakeSide> side = std::make_shared<FakeSide>();
    PlatformBridge bridge;
};

TEST_F(PlatformBridgeTest, TypedCallsReturnThePlatformResults) {
    EXPECT_TRUE(bridge.HasClass(FakeSide::kClass));
    EXPECT_FALSE(bridge.HasClass("org.example.Other"));
    EXPECT_TRUE(bridge.CallStatic<bool>(FakeSide::kClass, "isReady"));
    EXPECT_EQ(bridge.CallStatic<int>(FakeSide::kClass, "getLevel"), 7);
    EXPECT_EQ(bridge.CallStatic<std::string>(FakeSide::kClass, "getChannel"), "store");
}

TEST_F(PlatformBridgeTest, ArgumentsKeepTheirKindsAndOrder) {
    const BridgeStringMap attributes{{"level", "3"}};
    bridge.CallStatic(FakeSide::kClass, "track", "start", 2, 9000000000L, 1.5, false, attributes);
    ASSERT_EQ(side->calls.size(), 1u);
    // The literal text is expected as a std::string and 9000000000 as a 64-bit integer, since it
    // does not fit in 32 bits.
    const std::vector<BridgeArgument> expected{
        std::string("start"), 2, std::int64_t{9000000000}, 1.5, false, attributes};
    EXPECT_EQ(side->calls[0].second, expected);
}

// Four failing calls give three warnings, because the repeated call to the same missing method
// adds none. The fake answers getLevel with the integer 7, and asking for a bool gives false
// instead of converting 7 to true.
TEST_F(PlatformBridgeTest, MissingOrMistypedCallsAnswerDefaultsAndLogOnce) {
    engine::LogCapture capture;
    EXPECT_EQ(bridge.CallStatic<int>(FakeSide::kClass, "nothing"), 0);
    EXPECT_EQ(bridge.CallStatic<int>(FakeSide::kClass, "nothing"), 0);
    EXPECT_EQ(bridge.CallStatic<std::string>("org.example.Other", "getChannel"), "");
    EXPECT_FALSE(bridge.CallStatic<bool>(FakeSide::kClass, "getLevel"));
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 3u);
    EXPECT_TRUE(capture.Contains("org.example.Bridge.nothing"));
    EXPECT_TRUE(capture.Contains("org.example.Bridge.getLevel"));

    // A bridge with no platform side also answers defaults and logs, which is why the warnings are
    // counted before it is used.
    PlatformBridge withoutSide;
    EXPECT_EQ(withoutSide.CallStatic<std::string>(FakeSide::kClass, "getChannel"), "");
    EXPECT_FALSE(withoutSide.HasClass(FakeSide::kClass));
    EXPECT_TRUE(capture.Contains("no platform side"));
}

TEST_F(PlatformBridgeTest, MessagesArriveInOrderOnlyWhenPolled) {
    std::vector<std::string> received;
    std::vector<std::thread::id> threads;
    // OnClosed is registered before OnShown but its message is sent second, so the expected order
    // can only come from the sending order.
    bridge.AddReceiver("ADManager", "OnClosed", [&](const std::string& text) {
        received.push_back("closed " + text);
        threads.push_back(std::this_thread::get_id());
    });
    bridge.AddReceiver("ADManager", "OnShown",
                       [&](const std::string& text) { received.push_back("shown " + text); });

    std::thread platformThread([&] {
        bridge.SendMessage("ADManager", "OnShown", "banner");
        bridge.SendMessage("ADManager", "OnClosed", "reward");
    });
    // Joining first makes sure that both messages have been sent. The empty list then shows that
    // SendMessage only queues and runs no receiver on the sender's thread.
    platformThread.join();
    EXPECT_TRUE(received.empty());

    bridge.Update(engine::Time{});
    EXPECT_EQ(received, (std::vector<std::string>{"shown banner", "closed reward"}));
    // A single id is expected because only the OnClosed receiver records its thread.
    EXPECT_EQ(threads, std::vector{std::this_thread::get_id()});
}

TEST_F(PlatformBridgeTest, MessagesSentWhileDeliveringWaitForTheNextPoll) {
    std::vector<std::string> received;
    bridge.AddReceiver("Core", "OnLogin", [&](const std::string& text) {
        received.push_back(text);
        // The receiver removes its own registration and carries on, so the bridge must keep the
        // callable alive until it returns.
        bridge.RemoveReceiver("Core");
        bridge.SendMessage("Core", "OnLogin", "again");
    });
    bridge.SendMessage("Core", "OnLogin", "first");
    // Only messages queued before this poll are delivered. If "again" went out in the same poll, a
    // receiver that answers itself could keep the loop running forever.
    bridge.DeliverMessages();
    EXPECT_EQ(received, std::vector<std::string>{"first"});

    engine::LogCapture capture;
    // The second message is now due, but its receiver is gone: it is dropped with a warning that
    // names the target.
    bridge.DeliverMessages();
    EXPECT_EQ(received, std::vector<std::string>{"first"});
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "no receiver Core.OnLogin"));
}

} // namespace
