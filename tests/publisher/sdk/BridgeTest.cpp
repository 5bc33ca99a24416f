/*
 * Covers what the publisher managers share: how a call picks its platform class, how the one
 * instance of a manager is found, set up and lost, and how log lines are tagged. Each bridge test
 * builds its own world, so a manager or setting from one does not reach the next.
 */
#include "engine/core/GameObject.h"
#include "publisher/sdk/core/CoreManager.h"
#include "publisher/sdk/extend/Log.h"
#include "tests/support/publisher/PublisherTestWorld.h"

#include <gtest/gtest.h>

namespace {

using publisher::testing::PublisherTestWorld;
using publisher::testing::With;

TEST(BridgeTest, CallsGoToTheBridgeClassElseTheFallbackElseTheActivity) {
    struct Case {
        std::string sideClass;
        std::string expectedTarget;
    };
    // The simulated side offers one class per case. The first is used directly, the second is
    // reached only through the fallback setting, and the third matches neither, so the call goes
    // to the current activity.
    const std::vector<Case> cases = {
        {"com.morvain.game.AndroidBridge", "com.morvain.game.AndroidBridge"},
        {"com.example.FallbackBridge", "com.example.FallbackBridge"},
        {"no.such.Class", "blockbout.player.CurrentActivity"},
    };
    for (const Case& c : cases) {
        publisher::SimulatedPlatformSettings settings;
        settings.bridgeClass = c.sideClass;
        settings.channel = "vivo";
        PublisherTestWorld world(settings);
        zx::PublisherSettings publisherSettings;
        publisherSettings.classes.fallbackClass = "com.example.FallbackBridge";
        // Set before the manager is asked for, so that its first call already knows the fallback
        // class.
        zx::PublisherRuntime::Current()->SetSettings(publisherSettings);

        EXPECT_EQ(zx::CoreManager::Instance()->GetChannel(), "vivo");
        ASSERT_FALSE(world.side->Calls().empty()) << c.sideClass;
        // The last recorded call is the channel read just made; earlier ones may come from setting
        // up.
        EXPECT_EQ(world.side->Calls().back().className, c.expectedTarget) << c.sideClass;
    }
}

TEST(BridgeTest, AManagerFoundInASceneIsSetUpLikeACreatedOne) {
    PublisherTestWorld world(With([](auto& s) { s.channel = "oppo"; }));
    engine::GameObject* holder = engine::GameObject::Create("Services");
    engine::GameObject* child = engine::GameObject::Create("Core", &holder->GetTransform());
    zx::CoreManager* placed = child->AddComponent<zx::CoreManager>();

    // The manager already placed in the scene is returned instead of a new one. It keeps its
    // object's name as tag, and it is taken off its parent and moved to the scene that outlives
    // loads.
    zx::CoreManager* found = zx::CoreManager::Instance();
    ASSERT_EQ(found, placed);
    EXPECT_EQ(found->Tag(), "Core");
    EXPECT_EQ(found->GetChannel(), "oppo"); // has its platform object
    EXPECT_EQ(child->GetTransform().Parent(), nullptr);
    EXPECT_EQ(child->SceneId(), engine::GameObject::kDontDestroyOnLoadScene);
}

TEST(BridgeTest, AManagerAskedForAfterItsObjectWasDestroyedIsEmpty) {
    PublisherTestWorld world;
    zx::CoreManager* core = zx::CoreManager::Instance();
    ASSERT_NE(core, nullptr);
    engine::Object::Destroy(&core->GetGameObject());
    world.engine.Step();
    // Once destroyed, the manager is not created again: callers get null and have to allow for it.
    EXPECT_EQ(zx::CoreManager::Instance(), nullptr);
}

TEST(BridgeTest, LinesCarryTheTag) {
    engine::LogCapture log;
    zx::extend::Log::Debug("hello");
    zx::extend::Log::Warning("Ads", "{0} of {1}", 1, 2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "TQSDK: hello"));
    // The first argument becomes a prefix and the numbers fill the placeholders, giving "Ads: 1 of
    // 2" after the tag.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "WARNING/TQSDK: TQSDK: Ads: 1 of 2"));
}

} // namespace
