/*
 * Covers two notification paths: log messages reaching a LogCapture during its lifetime, and event
 * handlers that change the handler list while the event is being raised.
 */
#include "engine/log/Log.h"
#include "engine/core/Event.h"

#include <gtest/gtest.h>

namespace {

TEST(LogTest, CaptureSeesEveryLevelAndStopsWhenGone) {
    engine::Log::SetConsoleEnabled(false);
    {
        engine::LogCapture capture;
        engine::Log::Info("hello");
        engine::Log::Warning("careful");
        engine::Log::Error("broken");
        engine::Log::Exception(std::runtime_error("thrown"));
        EXPECT_EQ(capture.Entries().size(), 4u);
        EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "broken"));
        EXPECT_FALSE(capture.Contains(engine::LogLevel::Info, "broken"));
        EXPECT_EQ(capture.Count(engine::LogLevel::Exception), 1u);
    }
    // The first capture ended with its block, so this one must hold just the message sent after it
    // was created.
    engine::LogCapture later;
    engine::Log::Info("after");
    EXPECT_EQ(later.Entries().size(), 1u);
}

TEST(EventTest, HandlersMayDetachDuringRaise) {
    engine::Event<int> event;
    std::vector<std::string> calls;
    // Declared ahead of the handlers because the first one captures it by reference; the real id
    // is assigned below, before Invoke runs.
    engine::EventHandlerId second = 0;
    event.Add([&](int v) {
        calls.push_back("first " + std::to_string(v));
        event.Remove(second);
    });
    second = event.Add([&](int) { calls.push_back("second"); });
    const auto third = event.Add([&](int) {
        calls.push_back("third");
        event.Add([&](int) { calls.push_back("added"); });
    });
    // The first handler removes the second before its turn, so it is skipped in this same raise.
    // The handler added by the third waits for the next raise.
    event.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "third"}));
    event.Remove(third);
    calls.clear();
    event.Invoke(2);
    // "added" appears once because the third handler ran once before it was removed.
    EXPECT_EQ(calls, (std::vector<std::string>{"first 2", "added"}));
}

} // namespace
