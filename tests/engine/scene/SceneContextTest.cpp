/*
 * Checks how a scene's dependency container is installed, used and torn down along with the scene.
 * Load turns JSON roots into a SceneDescription, queues it with the SceneManager, adds an optional
 * setup for the scene's context and steps the engine until the load ends. Bindings come from
 * installers in the scene, from assets, from code or from the application-wide context, which is
 * the parent of the scene's container. Components and installers write to one shared journal, and
 * taking its text empties it, so each comparison covers what happened since the last one.
 */
#include "engine/scene/SceneContext.h"

#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/di/Context.h"
#include "engine/di/Kernel.h"
#include "engine/di/ProjectContext.h"
#include "engine/log/Log.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/ProjectContextHolder.h"
#include "engine/scene/SceneDescription.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateAssetLoader.h"
#include "tests/engine/assets/ContentFixture.h"
#include "tests/engine/scene/ContextTestTypes.h"

namespace engine {
namespace {

using contexttest::Clockwork;
using contexttest::Greeter;
using contexttest::Greeting;
using contexttest::Journal;
using nlohmann::json;

json Component(const std::string& type, json fields = json::object(), const std::string& id = {}) {
    json component{{"type", type}, {"fields", std::move(fields)}};
    // The key is written only when there is an id; components that a "$ref" points to need one.
    if (!id.empty()) {
        component["id"] = id;
    }
    return component;
}

json Object(const std::string& name, json components, json children = json::array()) {
    return {{"name", name}, {"components", std::move(components)}, {"children", std::move(children)}};
}

/// A root "Context" with a SceneContext of the given fields and the given installer components.
json ContextRoot(json contextFields, json installers = json::array()) {
    // The context goes in front of its installers, so a "$ref" in its fields names a component
    // that comes later in the same list.
    installers.insert(installers.begin(), Component("SceneContext", std::move(contextFields)));
    return Object("Context", std::move(installers));
}

/// Writes lines in Part order so install order can be read off the journal.
struct PlainStep : Installer {
    // Binds nothing; its place in the journal is all the order test needs.
    void InstallBindings(DiContainer&) override { Journal().Add("plain"); }
};

class SceneContextTest : public ::testing::Test {
protected:
    // Install needs a constructed engine, so m_engine must stay declared ahead of m_scenes.
    SceneContextTest() : m_scenes(SceneManager::Install(m_engine)) {
        Log::SetConsoleEnabled(false);
        // The journal outlives single tests, so lines left by an earlier one are dropped here.
        Journal().Take();
    }
    ~SceneContextTest() override {
        // Only tests that call UseInstallerAssets have a database. It has to leave the engine
        // before the members are destroyed, as m_database goes before m_engine.
        if (m_database != nullptr) {
            m_engine.RemoveSystem(*m_database);
        }
    }

    ProjectContextHolder& Project() { return m_engine.System<ProjectContextHolder>(); }

    /// Loads the scene of these roots (single), with an optional setup for its context, and steps until done.
    Scene Load(const std::string& name, json roots, ProjectContextHolder::SceneSetup setup = {}) {
        std::string error;
        auto description = SceneDescription::Read(
            {{"objects", std::move(roots)}}, "scenes/" + name + ".json", error,
            m_database != nullptr ? m_database->WeakSelf() : std::weak_ptr<AssetDatabase>());
        // ASSERT macros need a function returning void, so this helper can only use EXPECT and
        // goes on after a failure.
        EXPECT_NE(description, nullptr) << error;
        auto operation = m_scenes.LoadSceneAsync(description);
        if (setup) {
            // The operation names its scene before anything is built, so the setup can be attached
            // now. It has to be added before the engine runs, or the context would be installed
            // without it.
            Project().AddSceneSetup(operation->GetScene(), std::move(setup));
        }
        // A load takes two frames: it begins in the first and finishes in the second.
        m_engine.Run(2);
        EXPECT_TRUE(operation->Succeeded()) << operation->Error();
        return operation->GetScene();
    }

    static SceneContext& ContextOf(const Scene& scene) {
        // Works only for scenes whose first root carries the SceneContext, which is why the tests
        // that use it put ContextRoot first. Neither pointer is checked.
        return *scene.GetRootGameObjects().front()->GetComponent<SceneContext>();
    }

    /// A database over a content directory of config and template installers, which scenes preload.
    void UseInstallerAssets() {
        using testing::ContentFixture;
        m_content.Catalog({ContentFixture::Entry("Configs/steps", "Config", "configs/steps.json"),
                           ContentFixture::Entry("Templates/steps", "Template", "templates/steps.json")});
        m_content.WriteJson("configs/steps.json",
                            {{"type", "AssetStepInstaller"}, {"fields", json::object()}});
        m_content.WriteJson(
            "templates/steps.json",
            {{"root", Object("TemplateSteps", {Component("NamedInstaller", {{"m_name", "template"}})})}});
        m_database = std::make_shared<AssetDatabase>(m_content.Dir());
        m_database->RegisterLoader(std::string(TemplateAssetLoader::Type),
                                   std::make_shared<TemplateAssetLoader>());
        m_engine.AddSystem(*m_database);
        // The scene manager preloads installers through this database. One test clears it again to
        // see what happens without it.
        m_scenes.SetAssetDatabase(m_database->WeakSelf());
    }

    testing::ContentFixture m_content;
    Engine m_engine;
    SceneManager& m_scenes;
    std::shared_ptr<AssetDatabase> m_database;
};

TEST_F(SceneContextTest, AComponentInstallersServiceReachesTheScenesComponentsBeforeTheyAwake) {
    // The binding comes from an installer on the context's own object, while the two components
    // that need it sit elsewhere in the scene: on another root and on that root's inactive child.
    const Scene scene =
        Load("Yard", {ContextRoot({{"m_installers", {{{"$ref", "greetings"}}}}},
                                  {Component("GreetingInstaller", {{"m_text", "hi"}}, "greetings")}),
                      Object("Hero", {Component("WiredGreeter", {{"m_label", "hero"}})},
                             {{{"name", "Resting"},
                               {"active", false},
                               {"components", {Component("WiredGreeter", {{"m_label", "rest"}})}}}})});

    // Only the active object awakes, and "hi" after its label shows that the greeting was injected
    // beforehand.
    EXPECT_EQ(Journal().Take(), "Awake hero:hi");
    const Greeter* resting = scene.GetRootGameObjects()[1]
                                 ->GetTransform()
                                 .Find("Resting")
                                 ->GetGameObject()
                                 .GetComponent<Greeter>();
    // Resting is inactive and never awoke, yet it was injected too: injection does not wait for
    // activation.
    EXPECT_EQ(resting->m_greeting, "hi");
    const std::shared_ptr<DiContainer>& container = ContextOf(scene).ContainerPtr();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->Name(), "Yard");
    // The application's container is the parent, which is how a scene falls back on bindings it
    // does not make itself.
    EXPECT_EQ(container->Parent(), &Project().Container());
    EXPECT_EQ(container->Resolve<SceneContext>().get(), &ContextOf(scene));
}

TEST_F(SceneContextTest, InstallersRunPlainThenAssetThenComponentThenTemplate) {
    UseInstallerAssets();
    const Scene scene =
        Load("Steps",
             {ContextRoot({{"m_installers", {{{"$ref", "component"}}}},
                           {"m_assetInstallers", {"Configs/steps"}},
                           {"m_templateInstallers", {"Templates/steps"}}},
                          {Component("NamedInstaller", {{"m_name", "component"}}, "component")})},
             [](Context& context) {
                 // The setup runs before installation, so the step joins the list in time. Plain
                 // installers come first and extra bindings last, after the template's installer.
                 context.Installers().push_back(std::make_shared<PlainStep>());
                 context.AddExtraBindings([](DiContainer&) { Journal().Add("extra"); });
             });

    // The asset and template installers were loaded by the scene load itself, before the scene was built.
    EXPECT_EQ(Journal().Take(), "plain asset component template extra");
    // The template installer's instance lives under the context's object.
    EXPECT_NE(scene.GetRootGameObjects().front()->GetTransform().Find("TemplateSteps(Clone)"), nullptr);
}

TEST_F(SceneContextTest, UnloadingTheSceneDisposesItsContainerAndTakesItsKernelOffTheLoop) {
    // The test shares ownership with the container, so the tick count can still be read after the
    // scene and its container are gone.
    auto clockwork = std::make_shared<Clockwork>();
    const Scene scene = Load("Works", {ContextRoot(json::object())}, [clockwork](Context& context) {
        context.AddExtraBindings([clockwork](DiContainer& container) {
            container.BindInterfacesAndSelfTo<Clockwork>().FromInstance(clockwork);
        });
    });
    // A weak pointer, because a shared one would keep the container alive and make the expiry
    // check below fail.
    const std::weak_ptr<DiContainer> container = ContextOf(scene).ContainerPtr();
    // The loop may already have ticked the clockwork during the load, so counting starts from
    // here: three more frames must add exactly three ticks.
    const int ticksBefore = clockwork->ticks;
    m_engine.Run(3);
    EXPECT_EQ(clockwork->ticks, ticksBefore + 3);
    EXPECT_NE(m_engine.FindSystem<Kernel>(), nullptr);

    // A single load of another scene unloads this one.
    Load("Next", json::array({Object("Empty", json::array())}));
    // An exact match, so the clockwork was disposed once. That happens with the container, even
    // though the test still holds the object.
    EXPECT_EQ(Journal().Take(), "disposed");
    EXPECT_TRUE(container.expired());
    // The next scene has no context and so brings no kernel of its own; one found here would be
    // the old scene's.
    EXPECT_EQ(m_engine.FindSystem<Kernel>(), nullptr);
    const int ticksAtUnload = clockwork->ticks;
    m_engine.Run(2);
    EXPECT_EQ(clockwork->ticks, ticksAtUnload);
}

TEST_F(SceneContextTest, TheApplicationContextInstallsBeforeTheFirstSceneWhichResolvesThroughIt) {
    // The handler has to be registered before the first load, since that load is what installs the
    // application context.
    Project().Project().AddPreInstallHandler([](ProjectContext& project) {
        project.AddExtraBindings([](DiContainer& container) {
            container.Bind<Greeting>().FromInstance(std::make_shared<Greeting>(Greeting{"app"}));
        });
    });
    EXPECT_FALSE(Project().IsInstalled());
    Load("First",
         {ContextRoot(json::object()), Object("Hero", {Component("WiredGreeter", {{"m_label", "h"}})})});
    EXPECT_TRUE(Project().IsInstalled());
    // The scene's context has no installers, so "app" can only have come through the parent
    // container.
    EXPECT_EQ(Journal().Take(), "Awake h:app");
}

TEST_F(SceneContextTest, TheApplicationObjectsInstallersAreTheContextsOwnAndItsComponentsAreInjected) {
    std::string error;
    const auto objectTemplate = ObjectTemplate::Read(
        {{"root", Object("AppRoot", {Component("GreetingInstaller", {{"m_text", "app object"}}),
                                     Component("WiredGreeter", {{"m_label", "app"}})})}},
        "templates/app.json", error);
    ASSERT_NE(objectTemplate, nullptr) << error;
    // The template must be set before EnsureInstalled, which builds the application object without
    // waiting for a scene load.
    Project().SetObjectTemplate(objectTemplate);
    Project().EnsureInstalled();

    // Installer and greeter sit on the same object: the installer's binding is in place before the
    // greeter is injected and awakes.
    EXPECT_EQ(Journal().Take(), "Awake app:app object");
    // The object is found under this name although the template calls its root "AppRoot".
    GameObject* object = GameObject::Find("ProjectContext");
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->SceneId(), GameObject::kDontDestroyOnLoadScene);
    Load("Later",
         {ContextRoot(json::object()), Object("Hero", {Component("WiredGreeter", {{"m_label", "h"}})})});
    // Only the scene's greeter awakes now. The application object survived the single load because
    // it lives in the kept scene, and it did not awake a second time.
    EXPECT_EQ(Journal().Take(), "Awake h:app object");
    EXPECT_NE(GameObject::Find("ProjectContext"), nullptr);
}

TEST_F(SceneContextTest, MissingBindingsAndUnloadedInstallersAreLoggedAndTheSceneStillLoads) {
    UseInstallerAssets();
    // Without the database, the scene manager cannot preload the installer.
    m_scenes.SetAssetDatabase({});
    LogCapture log;
    Load("Lonely", {ContextRoot({{"m_assetInstallers", {"Configs/steps"}}}),
                    Object("Hero", {Component("WiredGreeter", {{"m_label", "h"}})})});

    // Nothing follows the colon: the component awakes with an empty greeting when its binding is
    // missing, and the scene load still succeeds.
    EXPECT_EQ(Journal().Take(), "Awake h:");
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "DiContainer 'Lonely': no binding for 'Greeting', needed by 'WiredGreeter'"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "SceneContext of 'Lonely': the asset installer 'Configs/steps' "
                                              "is not loaded yet"));
}

} // namespace
} // namespace engine
