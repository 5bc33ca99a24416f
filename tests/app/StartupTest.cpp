/*
 * Boots the whole application through HeadlessStart on the data directory the fixture provides,
 * then checks the state it settles in: scenes, panels, saved data and the publisher adapter. A
 * test builds a HeadlessStart, calls Run, and only then reads the services and static instances
 * that the start has filled. Later steps, such as showing a panel or pressing back, take effect
 * only as frames pass, so RunFrames comes between an action and its check. Two starts on one
 * directory share the saved data, which is how the restart test sees what the first run stored.
 */
#include "app/GameRunner.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/scene/ProjectContextHolder.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/DeviceStore.h"
#include "framework/gamedata/GameDataModel.h"
#include "framework/loading/CoreLoader.h"
#include "framework/profile/User.h"
#include "publisher/adapter/TQZXManager.h"
#include "tests/app/HeadlessRun.h"
#include "tests/support/framework/DataContainer.h"
#include "ui/manager/UIManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>

#include <gtest/gtest.h>

namespace {

// Panel ids, in the form that ShownPanels reports and ShowPanel accepts.
constexpr const char* kTransactPanel = "c49b849c140271949aa3f1bf38ee7b9f";
constexpr const char* kGamePanel = "d57116520a1b74982b6e6f20b9474047";
constexpr const char* kCoinsPanel = "15d617a8cbbb645e5bd1aa43a77f8057";

using app::testing::HeadlessStart;

class StartupTest : public app::testing::DataDirTest {};

TEST_F(StartupTest, TheStartSceneLeadsToTheMainModuleInTheGameScene) {
    // Created before the start so that messages logged during the boot are captured too; the loop
    // near the end goes through them.
    engine::LogCapture log;
    HeadlessStart start(m_dataDir);
    start.Run();
    // Stops the test here if the start did not finish, because the loader is dereferenced straight
    // away below.
    ASSERT_TRUE(HeadlessStart::Finished());

    const framework::CoreLoader* loader = framework::CoreLoader::s_instance.Get();
    ASSERT_NE(loader->m_loadingScreenController, nullptr);
    EXPECT_FALSE(loader->m_loadingScreenController->GetGameObject().ActiveSelf());
    // The game scene has replaced the start scene: index 1 is loaded and index 0 is gone.
    EXPECT_TRUE(start.Scenes().GetSceneByBuildIndex(1).IsValid());
    EXPECT_FALSE(start.Scenes().GetSceneByBuildIndex(0).IsValid());
    const std::vector<std::string> modules = start.runner.ShownModules();
    EXPECT_NE(std::find(modules.begin(), modules.end(), "CustomGameCoreModule"), modules.end())
        << start.runner.Dump();
    // Gives the panels time to settle. The comparison below covers the whole list and its order,
    // so one extra panel, such as a leftover overlay, fails it.
    start.runner.RunFrames(60);
    // A new player skips the home panel and plays the first level at once, under the curtain; the HUD
    // hides the coin counter while the level runs.
    EXPECT_EQ(start.runner.ShownPanels(), (std::vector<std::string>{kTransactPanel, kGamePanel}))
        << "the loading overlay is gone\n"
        << start.runner.Dump();
    const std::vector<std::string> states = start.runner.CurrentStates();
    EXPECT_NE(std::find(states.begin(), states.end(), "GameManager: SubLevelStart"), states.end())
        << start.runner.Dump();
    // Offline, the geo lookup fails with warnings only; nothing else complains.
    for (const engine::LogEntry& entry : log.Entries()) {
        EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.message;
    }
    EXPECT_GT(start.runner.Engine().GetTime().RealtimeSinceStart(), 2.5)
        << "the splash plays its 2.5 s first";
}

/// The loaders below the scene's root objects.
std::size_t CoreLoadersIn(const engine::Scene& scene) {
    std::size_t loaders = 0;
    for (engine::GameObject* root : scene.GetRootGameObjects()) {
        loaders += root->GetComponentsInChildren<framework::CoreLoader>(true).size();
    }
    return loaders;
}

TEST_F(StartupTest, ASecondCoreLoaderDestroysItself) {
    HeadlessStart start(m_dataDir);
    start.Run();
    ASSERT_TRUE(HeadlessStart::Finished());
    framework::CoreLoader* first = framework::CoreLoader::s_instance.Get();
    // Counted inside the sceneLoaded handler, before the second loader is gone. A count taken only
    // after the frames would be 0 whether the loader destroyed itself or had never been there.
    std::size_t loadersOnLoad = 0;
    const engine::EventHandlerId listener =
        start.Scenes().sceneLoaded.Add([&loadersOnLoad](engine::Scene scene, engine::LoadSceneMode) {
            if (scene.BuildIndex() == 0) {
                loadersOnLoad = CoreLoadersIn(scene);
            }
        });
    // Additive loading leaves the game scene and the first loader in place, so two loaders exist
    // for a moment.
    start.Scenes().LoadSceneAsync(0, engine::LoadSceneParameters{engine::LoadSceneMode::Additive, {}});
    start.runner.RunFrames(5);
    // The handler holds a reference to a local variable, so it is removed before the test returns.
    start.Scenes().sceneLoaded.Remove(listener);

    EXPECT_EQ(loadersOnLoad, 1u) << "the start scene came back with its own loader";
    ASSERT_TRUE(start.Scenes().GetSceneByBuildIndex(0).IsValid());
    EXPECT_EQ(CoreLoadersIn(start.Scenes().GetSceneByBuildIndex(0)), 0u);
    EXPECT_EQ(framework::CoreLoader::s_instance.Get(), first);
    EXPECT_TRUE(HeadlessStart::Finished()) << "the first loader is untouched";
}

TEST_F(StartupTest, AFirstStartWritesEveryDataModelAndASecondStartReadsThem) {
    // The order matters: index 0 is the user data and index 1 the game data in the checks below.
    const std::vector<std::string> keys{framework::testing::UserKey, framework::testing::GameDataKey};
    std::vector<std::string> firstTexts;
    {
        // The block destroys the first start before the store is opened, so the texts read next
        // are what a completed run left behind.
        HeadlessStart first(m_dataDir);
        first.Run();
        ASSERT_TRUE(HeadlessStart::Finished());
        EXPECT_TRUE(first.App().Resolve<framework::User>()->JustCreate());
        EXPECT_TRUE(first.App().Resolve<framework::GameDataModel>()->JustCreate());
    }
    {
        const auto store = engine::DeviceStore::Open(m_dataDir);
        ASSERT_NE(store, nullptr);
        for (const std::string& key : keys) {
            ASSERT_TRUE(store->HasKey(key)) << key;
            firstTexts.push_back(store->GetString(key));
        }
    }
    HeadlessStart second(m_dataDir);
    second.Run();
    ASSERT_TRUE(HeadlessStart::Finished());
    EXPECT_FALSE(second.App().Resolve<framework::User>()->JustCreate());
    EXPECT_FALSE(second.App().Resolve<framework::GameDataModel>()->JustCreate());
    const auto store = engine::DeviceStore::Open(m_dataDir);
    // The game data must match as raw text. The user data is compared as parsed JSON instead,
    // because one field is expected to differ.
    EXPECT_EQ(store->GetString(keys[1]), firstTexts[1]) << keys[1];
    // Each start plays the first level, which counts one more attempt; nothing else changed.
    nlohmann::json before = nlohmann::json::parse(firstTexts[0]);
    nlohmann::json after = nlohmann::json::parse(store->GetString(keys[0]));
    EXPECT_EQ(before["AttemptsCount"], 1);
    EXPECT_EQ(after["AttemptsCount"], 2);
    // With the counter (1, then 2) taken out of both, the remaining fields must be equal.
    before.erase("AttemptsCount");
    after.erase("AttemptsCount");
    EXPECT_EQ(after, before);
}

TEST_F(StartupTest, ThePublisherAdapterFollowsTheChannelSettingTopsUpCoinsAndOpensTheExitView) {
    HeadlessStart start(m_dataDir, "sucai");
    start.Run();
    const publisher::TQZXManager* adapter = publisher::TQZXManager::Instance();
    ASSERT_NE(adapter, nullptr);
    EXPECT_TRUE(adapter->GetChannel()) << "a no-ads channel";
    // On such a channel the coin counter tops an empty balance up from the player's profile.
    start.App().Resolve<ui::UIManager>()->ShowPanel(kCoinsPanel);
    start.runner.RunFrames(30);
    EXPECT_DOUBLE_EQ(start.App().Resolve<framework::User>()->CoinsCount(), 900000.0);
    engine::Transform* exitPanel = adapter->GetTransform().Find("ExitPanel");
    ASSERT_NE(exitPanel, nullptr);
    // Checked before the key press, so that the last expectation shows the back key opened the
    // view.
    EXPECT_FALSE(exitPanel->GetGameObject().ActiveSelf());
    start.runner.BackKey();
    start.runner.RunFrames(2);
    EXPECT_TRUE(exitPanel->GetGameObject().ActiveSelf());
}

} // namespace
