/*
 * Checks how the module system reaches the engine: loading a named scene through
 * SceneManagerSceneLoader, and building an instance of a loaded template through
 * TemplateModuleInstantiator. The scene tests share a fixture that writes a small content folder,
 * reads its build list and records the names the loader reports as loaded. Loading is
 * asynchronous, so a test makes its request, runs a few engine frames and only then looks at the
 * outcome. The template tests need no scenes; they create an "App" container themselves and
 * dispose it when done.
 */
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetOperationHandle.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"
#include "engine/scene/ProjectContextHolder.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateAssetLoader.h"
#include "framework/modules/Module.h"
#include "framework/modules/TemplateModuleInstaller.h"
#include "framework/scenes/SceneManagerSceneLoader.h"
#include "framework/scenes/TemplateModuleInstantiator.h"
#include "tests/engine/assets/ContentFixture.h"

#include <gtest/gtest.h>

namespace {

using nlohmann::json;

/// Scenes of a content folder, loaded through the module system's scene loader.
class SceneManagerSceneLoaderTest : public testing::Test {
protected:
    // The steps follow their dependencies: the files exist on disk before the build list is read,
    // and the holder watches the scenes and the recording handler is attached before a test asks
    // for its first load.
    SceneManagerSceneLoaderTest() {
        engine::Log::SetConsoleEnabled(false);
        // "Arena" has a scene context; "Bare" has none.
        m_content.WriteJson(
            "scenes/Arena.json",
            {{"objects",
              {{{"name", "Context"},
                {"components", {{{"type", "SceneContext"}, {"fields", json::object()}}}},
                {"children", json::array()}},
               {{"name", "Ring"}, {"components", json::array()}, {"children", json::array()}}}}});
        m_content.WriteJson(
            "scenes/Bare.json",
            {{"objects", {{{"name", "Ring"}, {"components", json::array()}, {"children", json::array()}}}}});
        // Scenes are listed by path but asked for by bare name: "scenes/Arena.json" is loaded and
        // looked up as "Arena".
        m_content.WriteJson("scenes/build.json", {{"scenes", {"scenes/Arena.json", "scenes/Bare.json"}}});
        m_scenes.LoadBuildList(m_content.Dir());
        m_holder.EnsureInstalled();
        m_holder.WatchScenes(m_scenes);
        m_loader.SceneLoaded().Add([this](const std::string& name) { m_loadedNames.push_back(name); });
    }

    // The order of these members matters. The scene manager and the holder are references obtained
    // from m_engine, and m_loader takes both, so the engine has to be constructed first.
    engine::testing::ContentFixture m_content;
    engine::Engine m_engine;
    engine::SceneManager& m_scenes = engine::SceneManager::Install(m_engine);
    engine::ProjectContextHolder& m_holder = m_engine.System<engine::ProjectContextHolder>();
    framework::SceneManagerSceneLoader m_loader{m_scenes, m_holder};
    std::vector<std::string> m_loadedNames;
};

TEST_F(SceneManagerSceneLoaderTest, AModuleScenesBindingsJoinItsContextWithItsRootsThenItIsReportedLoaded) {
    // The callback below captures these by reference and runs during a later frame, so they must
    // stay in scope until the engine has run.
    std::vector<std::string> rootNames;
    bool boundIntoChild = false;
    m_loader.LoadScene("Arena", framework::SceneLoadMode::Additive,
                       [&](engine::DiContainer& container, const std::vector<engine::GameObject*>& roots) {
                           // Compares addresses, not contents: a container other than the
                           // project's shows that the scene's bindings stay out of the one shared
                           // by the whole application.
                           boundIntoChild = &container != &m_holder.Container();
                           for (engine::GameObject* root : roots) {
                               rootNames.push_back(root->Name());
                           }
                       });
    // LoadScene only starts the load. A report at this point would mean the event was raised
    // before the callback had bound anything.
    EXPECT_TRUE(m_loadedNames.empty());
    m_engine.Run(3);

    EXPECT_TRUE(boundIntoChild);
    // The roots arrive in the order of the scene file, "Context" before "Ring"; a vector
    // comparison fails on a changed order too.
    EXPECT_EQ(rootNames, (std::vector<std::string>{"Context", "Ring"}));
    EXPECT_EQ(m_loadedNames, std::vector<std::string>{"Arena"});

    // Unloading also needs frames to finish. Afterwards the lookup by name still returns a scene
    // value, but one that is not valid.
    m_loader.UnloadScene("Arena");
    m_engine.Run(2);
    EXPECT_FALSE(m_scenes.GetSceneByName("Arena").IsValid());
}

TEST_F(SceneManagerSceneLoaderTest, AnUnknownSceneIsLoggedAndReportedFailedNotLoaded) {
    engine::LogCapture log;
    std::vector<std::string> failed;
    // Joins name and reason into one text, so a single entry such as "Nowhere: ..." proves both
    // the count of reports and the scene they concern.
    m_loader.SceneLoadFailed().Add([&failed](const std::string& name, const std::string& reason) {
        failed.push_back(name + ": " + reason);
    });
    bool bound = false;
    m_loader.LoadScene("Nowhere", framework::SceneLoadMode::Single,
                       [&](engine::DiContainer&, const std::vector<engine::GameObject*>&) { bound = true; });
    m_engine.Run(3);
    EXPECT_FALSE(bound);
    EXPECT_TRUE(m_loadedNames.empty());
    // Must be an ASSERT, because front() on an empty vector is undefined behaviour.
    ASSERT_EQ(failed.size(), 1u);
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test. The wording of the reason is left free.
    EXPECT_EQ(failed.front().rfind("Nowhere: ", 0), 0u) << failed.front();
    // A lower bound, so that more than one layer may log the same failure.
    EXPECT_GE(log.Count(engine::LogLevel::Error), 1u);
}

TEST_F(SceneManagerSceneLoaderTest, ASceneWithoutContextStillLoadsAndIsReported) {
    // The empty braces pass no bindings callback at all, so the load has to complete and be
    // reported without one.
    m_loader.LoadScene("Bare", framework::SceneLoadMode::Additive, {});
    m_engine.Run(3);
    EXPECT_EQ(m_loadedNames, std::vector<std::string>{"Bare"});
}

TEST(TemplateModuleInstantiatorTest, AHandleWithoutALoadedTemplateMakesNoInstanceAndSaysSo) {
    engine::Log::SetConsoleEnabled(false);
    engine::LogCapture log;
    auto container = engine::DiContainer::Create("App");
    framework::TemplateModuleInstantiator instantiator;
    // A default-constructed handle belongs to no load. The instantiator must answer with a false
    // result and exactly one logged error.
    EXPECT_FALSE(instantiator.InstantiateModule(engine::AssetOperationHandle(), *container));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    container->Dispose();
}

TEST(TemplateModuleInstantiatorTest, ALoadedModuleTemplateGetsAnInstanceWhoseModuleHasAContainerOfItsOwn) {
    engine::Log::SetConsoleEnabled(false);
    engine::testing::ContentFixture content;
    // The catalog ties the key "Modules/Arena" to a file and a type. The key is what the asset
    // reference below asks for, and the type selects the loader registered for it.
    content.Catalog(
        {engine::testing::ContentFixture::Entry("Modules/Arena", "Template", "modules/arena.json")});
    content.WriteJson("modules/arena.json",
                      {{"root",
                        {{"name", "Arena"},
                         {"components",
                          {{{"type", "TemplateModuleInstaller"}, {"fields", json::object()}},
                           {{"type", "Module"}, {"fields", json::object()}}}},
                         {"children", json::array()}}}});
    engine::Engine engine;
    auto database = std::make_shared<engine::AssetDatabase>(content.Dir());
    // Registered before the reference starts loading, since the catalog entry is of type
    // "Template" and needs a loader for that type.
    database->RegisterLoader(std::string(engine::TemplateAssetLoader::Type),
                             std::make_shared<engine::TemplateAssetLoader>());
    engine.AddSystem(database);
    framework::ModuleAssetReference reference("Modules/Arena", database);
    auto handle = reference.LoadAssetAsync();
    engine.Run(2);
    // Stops here if the template did not load in two frames; the instantiation below would
    // otherwise fail for an unrelated reason.
    ASSERT_EQ(handle.Status(), engine::AssetStatus::Succeeded);

    auto app = engine::DiContainer::Create("App");
    framework::TemplateModuleInstantiator instantiator;
    ASSERT_TRUE(instantiator.InstantiateModule(handle, *app));
    // The instance carries the template's root name with "(Clone)" appended, so "Arena" is found
    // as "Arena(Clone)".
    engine::GameObject* root = engine::GameObject::Find("Arena(Clone)");
    ASSERT_NE(root, nullptr);
    framework::Module* module = root->GetComponent<framework::Module>();
    ASSERT_NE(module, nullptr);
    ASSERT_NE(module->Context(), nullptr);
    // The module's context must be a separate object from the container passed in, or the module's
    // bindings would land in the application's.
    EXPECT_NE(module->Context().get(), app.get());
    // Destruction completes during a frame, so one more is run to take the module down before the
    // application container it was created under is disposed.
    engine::Object::Destroy(root);
    engine.Run(1);
    app->Dispose();
}

} // namespace
