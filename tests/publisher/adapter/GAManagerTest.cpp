/*
 * Checks that the error reporter initialises its SDK once and turns a logged error into one event
 * named "Exception", whatever the error's text, while warnings send nothing.
 */
#include "publisher/adapter/GAManager.h"
#include "engine/core/GameObject.h"
#include "tests/support/publisher/PublisherTestWorld.h"

#include <gtest/gtest.h>

namespace {

/// Counts what the manager sends.
class CountingSdk final : public publisher::IAnalyticsSdk {
public:
    void Initialize() override { ++initialised; }
    void DesignEvent(const std::string& eventName) override {
        events.push_back(eventName);
        // Logs an error while an error is being reported; if that were reported as well,
        // DesignEvent would call itself without end.
        engine::Log::Error("the sdk failed too"); // must not loop
    }
    int initialised = 0;
    std::vector<std::string> events;
};

TEST(GAManagerTest, EachErrorIsOneExceptionEventAndWarningsNone) {
    publisher::testing::PublisherTestWorld world;
    auto sdk = std::make_shared<CountingSdk>();
    auto* manager = engine::GameObject::Create("GAManager")->AddComponent<publisher::GAManager>();
    manager->SetSdk(sdk);
    world.engine.Step();
    EXPECT_EQ(sdk->initialised, 1);

    engine::Log::Warning("just a warning");
    EXPECT_TRUE(sdk->events.empty());
    engine::Log::Error("secret detail");
    EXPECT_EQ(sdk->events, std::vector<std::string>{"Exception"});
}

} // namespace
