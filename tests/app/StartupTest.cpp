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

#include <algorithm>
#include <filesystem>

#include <gtest/gtest.h>

namespace {

constexpr const char* kShowcaseHud = "5e1c0a7d2b9f4e6c8a3d1f0b7c2e9a64";
constexpr const char* kCoinsPanel = "15d617a8cbbb645e5bd1aa43a77f8057";

/// One headless start of the shipped content on the fixed step, over a data folder that may outlive it.
class HeadlessStart {
public:
    explicit HeadlessStart(const std::filesystem::path& dataDir, std::string channel = {})
        : runner(Options(dataDir, std::move(channel))) {
        std::string error;
        started = runner.Start(error);
        EXPECT_TRUE(started) << error;
    }

    /// Runs the start-up until the loader has turned the boot camera off, its last act.
    void Run() {
        for (int frame = 0; frame < 3000 && started && !Finished(); ++frame) {
            runner.RunFrames(1);
        }
    }
    static bool Finished() {
        const framework::CoreLoader* loader = framework::CoreLoader::s_instance.Get();
        return loader != nullptr && loader->m_camera && !loader->m_camera->ActiveSelf();
    }
    engine::DiContainer& App() { return runner.Engine().System<engine::ProjectContextHolder>().Container(); }
    engine::SceneManager& Scenes() { return *engine::SceneManager::Of(runner.Engine()); }

    app::GameRunner runner;
    bool started = false;

private:
    static app::Options Options(const std::filesystem::path& dataDir, std::string channel) {
        app::Options options = app::testing::HeadlessOptions(dataDir);
        options.channel = std::move(channel);
        return options;
    }
};

class StartupTest : public app::testing::DataDirTest {};

TEST_F(StartupTest, TheStartSceneLeadsToTheMainModuleInTheGameScene) {
    engine::LogCapture log;
    HeadlessStart start(m_dataDir);
    start.Run();
    ASSERT_TRUE(HeadlessStart::Finished());

    const framework::CoreLoader* loader = framework::CoreLoader::s_instance.Get();
    ASSERT_NE(loader->m_loadingScreenController, nullptr);
    EXPECT_FALSE(loader->m_loadingScreenController->GetGameObject().ActiveSelf());
    EXPECT_TRUE(start.Scenes().GetSceneByBuildIndex(1).IsValid());
    EXPECT_FALSE(start.Scenes().GetSceneByBuildIndex(0).IsValid());
    const std::vector<std::string> modules = start.runner.ShownModules();
    EXPECT_NE(std::find(modules.begin(), modules.end(), "ShowcaseModule"), modules.end())
        << start.runner.Dump();
    start.runner.RunFrames(60);
    EXPECT_EQ(start.runner.ShownPanels(), std::vector<std::string>{kShowcaseHud})
        << "the loading overlay is gone\n"
        << start.runner.Dump();
    glm::vec2 tap{0.0f};
    EXPECT_TRUE(start.runner.FindTapPoint("Start Button", tap));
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
    std::size_t loadersOnLoad = 0;
    const engine::EventHandlerId listener =
        start.Scenes().sceneLoaded.Add([&loadersOnLoad](engine::Scene scene, engine::LoadSceneMode) {
            if (scene.BuildIndex() == 0) {
                loadersOnLoad = CoreLoadersIn(scene);
            }
        });
    start.Scenes().LoadSceneAsync(0, engine::LoadSceneParameters{engine::LoadSceneMode::Additive, {}});
    start.runner.RunFrames(5);
    start.Scenes().sceneLoaded.Remove(listener);

    EXPECT_EQ(loadersOnLoad, 1u) << "the start scene came back with its own loader";
    ASSERT_TRUE(start.Scenes().GetSceneByBuildIndex(0).IsValid());
    EXPECT_EQ(CoreLoadersIn(start.Scenes().GetSceneByBuildIndex(0)), 0u);
    EXPECT_EQ(framework::CoreLoader::s_instance.Get(), first);
    EXPECT_TRUE(HeadlessStart::Finished()) << "the first loader is untouched";
}

TEST_F(StartupTest, AFirstStartWritesEveryDataModelAndASecondStartReadsThem) {
    const std::vector<std::string> keys{framework::testing::UserKey, framework::testing::GameDataKey};
    std::vector<std::string> firstTexts;
    {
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
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(store->GetString(keys[i]), firstTexts[i]) << keys[i];
    }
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
    EXPECT_FALSE(exitPanel->GetGameObject().ActiveSelf());
    start.runner.BackKey();
    start.runner.RunFrames(2);
    EXPECT_TRUE(exitPanel->GetGameObject().ActiveSelf());
}

} // namespace
