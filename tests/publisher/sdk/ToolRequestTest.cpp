/*
 * Sends a request that is bound to fail and checks that neither the error text nor the log reveals
 * the secrets in its address and parameters. Engine steps are run until a callback answers, and
 * only then is the log searched.
 */
#include "engine/web/WebClient.h"
#include "publisher/sdk/tool/ToolManager.h"
#include "tests/support/publisher/PublisherTestWorld.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

TEST(ToolRequestTest, NoLogLineOfAFailedRequestCarriesItsQueryOrParameters) {
    publisher::testing::PublisherTestWorld world;
    zx::ToolManager* tool = zx::ToolManager::Instance();
    ASSERT_NE(tool, nullptr);
    std::string error;
    bool answered = false;
    // Nothing listens on port 1 of this machine: the transfer fails at once.
    tool->HttpRequest(
        "http://127.0.0.1:1/postLittleGameData?token=s3cret", "user=bob&pw=hunter2",
        [&](const std::string&) { answered = true; },
        [&](const std::string& text) {
            answered = true;
            error = text;
        });
    // The transfer needs real time, hence the short sleeps. 600 frames of 5 ms give it about three
    // seconds before the test fails.
    for (int frame = 0; frame < 600 && !answered; ++frame) {
        world.engine.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(answered);
    EXPECT_EQ(error.find("s3cret"), std::string::npos) << error;
    // Without this flag an empty log would pass the searches below. The address without its query
    // must still appear.
    bool requestLogged = false;
    for (const engine::LogEntry& entry : world.log.Entries()) {
        requestLogged |= entry.message.find("127.0.0.1:1/postLittleGameData") != std::string::npos;
        EXPECT_EQ(entry.message.find("s3cret"), std::string::npos) << entry.message;
        EXPECT_EQ(entry.message.find("hunter2"), std::string::npos) << entry.message;
    }
    EXPECT_TRUE(requestLogged);
}

} // namespace
