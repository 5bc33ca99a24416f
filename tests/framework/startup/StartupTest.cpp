/*
 * Starts the demo application without a window and checks the state it settles in and the data it
 * stores. HeadlessStart wires the asset database, scenes, web client and services into an engine,
 * and its Run steps frames until the core loader has switched its camera off. Progress is read
 * from the static CoreLoader::s_instance, so the tests keep one start alive at a time. The data
 * test runs two starts in turn over one store to compare a first launch with a later one.
 */
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "engine/di/ProjectContext.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/ProjectContextHolder.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/MemoryKeyValueStore.h"
#include "engine/web/WebClient.h"
#include "framework/bootstrap/ApplicationStart.h"
#include "framework/bootstrap/EngineServicesInstaller.h"
#include "framework/gamedata/GameDataModel.h"
#include "framework/loading/CoreLoader.h"
#include "framework/profile/User.h"
#include "tests/support/framework/DataContainer.h"

#include <gtest/gtest.h>

namespace {

/// One start of the demo content, headless on the manual clock, over a store that may outlive it.
class HeadlessStart {
public:
    // Without a store each start gets a new in-memory one and behaves like a first launch. A test
    // that passes its own store can inspect it afterwards or hand it to another start.
    explicit HeadlessStart(std::shared_ptr<engine::KeyValueStore> store = nullptr) {
        auto database = std::make_shared<engine::AssetDatabase>(BLOCKBOUT_CONTENT_DIR);
        engine.AddSystem(database);
        scenes.SetAssetDatabase(database->WeakSelf());
        scenes.LoadBuildList(BLOCKBOUT_CONTENT_DIR);
        // The network reads as unreachable, so the geo gate never leaves the machine.
        web->SetReachabilityOverride(engine::NetworkReachability::NotReachable);
        engine.AddSystem(web);
        auto services = std::make_shared<framework::EngineServicesInstaller>(
            std::make_shared<engine::Platform>(), web,
            store ? std::move(store) : std::make_shared<engine::MemoryKeyValueStore>());
        // The database is handed over before the next line moves the pointer away; after that
        // move, services is empty.
        services->SetAssets(database);
        // The installer has to be in the project context's list before Run starts the application,
        // because the services it is given here are the ones the start-up uses.
        engine.System<engine::ProjectContextHolder>().Project().Installers().push_back(std::move(services));
    }

    /// Runs the start-up until the loader has turned the boot camera off, its last act.
    void Run() {
        framework::ApplicationStart::Run(engine.System<engine::ProjectContextHolder>(), scenes);
        // The frame limit keeps a stuck start-up from hanging the test run. When it is reached,
        // Run returns normally, so callers must check the result themselves, through Started() or
        // the loader's state.
        for (int frame = 0; frame < 3000 && !Started(); ++frame) {
            engine.Step();
        }
    }
    // Static because the state belongs to the loader instance, not to this object. No loader yet,
    // a loader without a camera and a camera still active all count as not started.
    static bool Started() {
        const framework::CoreLoader* loader = framework::CoreLoader::s_instance.Get();
        return loader != nullptr && loader->m_camera && !loader->m_camera->ActiveSelf();
    }
    engine::DiContainer& App() { return engine.System<engine::ProjectContextHolder>().Container(); }

    // The engine comes first because the scene manager is installed into it. The web client is
    // shared by the engine and the services, so the reachability set in the constructor holds for
    // both.
    engine::Engine engine;
    std::shared_ptr<engine::WebClient> web = std::make_shared<engine::WebClient>();
    engine::SceneManager& scenes = engine::SceneManager::Install(engine);
};

class StartupTest : public testing::Test {
protected:
    // Returns null when the loader or its loading screen controller is absent, so a test can
    // assert on the result before it uses it.
    engine::GameObject* LoadingScreen() const {
        auto* loader = framework::CoreLoader::s_instance.Get();
        return loader != nullptr && loader->m_loadingScreenController
                   ? &loader->m_loadingScreenController->GetGameObject()
                   : nullptr;
    }

    // Declared before the two references below, which bind to its members.
    HeadlessStart start;
    engine::Engine& engine = start.engine;
    engine::SceneManager& scenes = start.scenes;
};

TEST_F(StartupTest, TheStartSceneLeadsToTheGameSceneAndHidesTheLoadingScreen) {
    // Capturing begins before Run, so an error logged at any point of the start-up fails the count
    // at the end.
    engine::LogCapture log;
    start.Run();

    // These two ASSERTs guard the dereferences that follow.
    ASSERT_NE(framework::CoreLoader::s_instance.Get(), nullptr);
    ASSERT_NE(LoadingScreen(), nullptr);
    EXPECT_FALSE(LoadingScreen()->ActiveSelf());
    EXPECT_FALSE(framework::CoreLoader::s_instance->m_camera->ActiveSelf());
    // Build index 0 is the start scene and 1 the game scene. Checking both shows that the first
    // was unloaded, not merely covered by the second.
    EXPECT_TRUE(scenes.GetSceneByBuildIndex(1).IsValid());
    EXPECT_FALSE(scenes.GetSceneByBuildIndex(0).IsValid());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    // The splash plays its 2.5 s first.
    EXPECT_GT(engine.GetTime().RealtimeSinceStart(), 2.5);
}

TEST_F(StartupTest, ASecondCoreLoaderDestroysItself) {
    start.Run();
    framework::CoreLoader* first = framework::CoreLoader::s_instance.Get();
    // Loads the start scene once more on top of the running game, which brings in another
    // CoreLoader while the first is still registered. Additive mode leaves the loaded game scene
    // in place.
    scenes.LoadSceneAsync(0, engine::LoadSceneParameters{engine::LoadSceneMode::Additive, {}});
    // Leaves frames for the scene to load and for the extra loader's destruction to take effect.
    engine.Run(5);
    std::size_t loaders = 0;
    for (engine::GameObject* root : scenes.GetSceneByBuildIndex(0).GetRootGameObjects()) {
        loaders += root->GetComponentsInChildren<framework::CoreLoader>(true).size();
    }
    EXPECT_EQ(loaders, 0u);
    // The pointer is compared as well, since a newcomer could otherwise have replaced the first
    // loader in s_instance before going away.
    EXPECT_EQ(framework::CoreLoader::s_instance.Get(), first);
}

TEST(StartupDataTest, AFirstStartWritesEveryDataModelAndASecondStartReadsThem) {
    // Created outside both starts, so it is what carries data from one to the other.
    auto store = std::make_shared<engine::MemoryKeyValueStore>();
    const std::vector<std::string> keys{framework::testing::UserKey, framework::testing::GameDataKey};
    {
        engine::LogCapture log;
        // Lives only inside this block. Its engine is gone before the second start is built, as
        // when the application is closed and opened again.
        HeadlessStart first(store);
        first.Run();
        ASSERT_TRUE(HeadlessStart::Started());
        EXPECT_TRUE(first.App().Resolve<framework::User>()->JustCreate());
        EXPECT_TRUE(first.App().Resolve<framework::GameDataModel>()->JustCreate());
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    }
    std::vector<std::string> firstTexts;
    // The texts are copied after the first start has ended, so anything written while it shut down
    // is included.
    for (const std::string& key : keys) {
        ASSERT_TRUE(store->HasKey(key)) << key;
        firstTexts.push_back(store->GetString(key));
    }
    HeadlessStart second(store);
    second.Run();
    ASSERT_TRUE(HeadlessStart::Started());
    // JustCreate() turning false shows that the model was read from the stored text and not built
    // anew.
    EXPECT_FALSE(second.App().Resolve<framework::User>()->JustCreate());
    EXPECT_FALSE(second.App().Resolve<framework::GameDataModel>()->JustCreate());
    // Loading must not alter what was saved: a second start that wrote defaults or another format
    // back would show up as a changed text.
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(store->GetString(keys[i]), firstTexts[i]) << keys[i];
    }
}

} // namespace
