/*
 * Takes modules through binding, loading, showing, hiding and destruction, and checks how load
 * commands react to scenes and templates. The lifecycle tests bind root objects into a child
 * container and compare what it and the controller then hold. The command tests resolve a factory
 * from the application container, record completions and let the fakes finish the work. Those
 * loading templates also step the engine, because that work is not done within Execute.
 */
#include "ModuleFixture.h"

#include "engine/rx/Subject.h"

#include <gtest/gtest.h>

namespace framework::testing {
namespace {

using Mode = LoadingModuleConfig::Mode;

class ModuleLifecycleTest : public ModuleFixture {};

TEST_F(ModuleLifecycleTest, ANonDependentModuleLoadsAndShowsWithinTheCallsAndKeepsSubscriptionsByStage) {
    engine::GameObject* root = Root<TestModule>("Shop");
    engine::GameObject* environment = engine::GameObject::Create("Environment");
    auto* module = root->GetComponent<TestModule>();
    int deInits = 0;
    module->deInits = &deInits;
    module->SetEnvironment(environment);
    auto container = m_app->CreateSubContainer("Shop");
    LoadModuleSceneCommand::ExtraBindingsFromSceneObjects(*container, {root});
    container->FinishInstall();
    // Finishing the installation alone initialises the module, exactly once; the container's
    // kernel has not been started here.
    EXPECT_EQ(module->inits, 1);
    EXPECT_EQ(module->CurrentSubscriptionStage(), SubscriptionStage::Inactive);
    EXPECT_FALSE(environment->ActiveSelf());

    engine::Subject<int> source;
    std::vector<std::string> heard;
    // Made before the first show, this subscription belongs to the initialised stage and outlasts
    // Hide.
    module->Subscribe(source,
                      [&heard](const int& value) { heard.push_back("init " + std::to_string(value)); });
    bool loaded = false;
    module->LoadAssets(nullptr, [&loaded](bool success, BaseModule&) { loaded = success; });
    // No frame has been stepped: for a module without dependencies the callback runs inside
    // LoadAssets.
    EXPECT_TRUE(loaded);
    EXPECT_FALSE(module->LoadingAssets().Value());

    bool shown = false;
    bool environmentActiveWhenShown = false;
    // Skip(1) drops the value delivered on subscribing, so the handler hears changes only. It
    // proves that the environment is already active when IsShowed turns true, not just once Show
    // returns.
    module->IsShowed().AsObservable().Skip(1).Subscribe(
        [&](const bool& isShowed) { environmentActiveWhenShown = isShowed && environment->ActiveSelf(); });
    module->Show([&shown] { shown = true; });
    EXPECT_TRUE(shown);
    EXPECT_TRUE(environmentActiveWhenShown);
    // Subscribed while shown, so Hide ends this one and value 2 no longer reaches it.
    module->Subscribe(source,
                      [&heard](const int& value) { heard.push_back("show " + std::to_string(value)); });
    source.OnNext(1);
    module->Hide();
    EXPECT_FALSE(environment->ActiveSelf());
    source.OnNext(2);
    engine::Object::Destroy(root);
    // Destroy takes effect with a step, which must come before value 3 for the remaining
    // subscription to be gone and the deinit counted.
    m_engine.Step();
    source.OnNext(3);
    // Value 1 reaches both subscriptions, 2 only the early one after Hide, and 3 none after
    // destruction.
    EXPECT_EQ(heard, (std::vector<std::string>{"init 1", "show 1", "init 2"}));
    EXPECT_EQ(deInits, 1);
    container->Dispose();
}

TEST_F(ModuleLifecycleTest,
       AModuleClassChainIsBoundUnderModuleTwiceItsOwnClassAndInterfacesButNotAbstractSteps) {
    engine::GameObject* root = Root<ChainModule>("Chain");
    auto container = m_app->CreateSubContainer("Chain");
    root->GetComponent<ChainModule>()->InstallBindings(container);
    auto* module = root->GetComponent<ChainModule>();
    // The plain and the named binding do not add up: an unnamed lookup finds one module, and the
    // lookup by class name finds the same object.
    EXPECT_EQ(container->ResolveAll<Module>().size(), 1u);
    EXPECT_EQ(container->TryResolve<Module>("ChainModule").get(), module);
    EXPECT_EQ(container->TryResolve<ChainModule>().get(), module);
    // The cast matters because the ITestService part of the object can lie at another address than
    // the module itself.
    EXPECT_EQ(container->TryResolve<ITestService>().get(), static_cast<ITestService*>(module));
    EXPECT_FALSE(container->HasBinding<AbstractMidModule>());
    container->Dispose();
}

TEST_F(ModuleLifecycleTest, SceneModulePartsBindModuleViewUiInThatOrderWhateverTheRootOrder) {
    engine::LogCapture log;
    engine::GameObject* uiRoot = Root<TestUi>("Ui");
    engine::GameObject* viewRoot = Root<TestView>("View");
    engine::GameObject* moduleRoot = Root<TestModule>("Module");
    auto* bareView = viewRoot->AddComponent<ModuleViewBase>();
    // A bare ModuleViewBase has no rank of its own, so it sorts behind the known kinds and leaves
    // an error entry.
    EXPECT_EQ(LoadModuleSceneCommand::GetClassOrder(*bareView), std::numeric_limits<int>::max());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Unknown base type for ModuleViewBase"));
    EXPECT_EQ(LoadModuleSceneCommand::GetClassOrder(*uiRoot->GetComponent<TestUi>()), 3);
    // The bare view must be gone before binding, or it would be bound from the same root as
    // TestView.
    engine::Object::Destroy(bareView);
    m_engine.Step();

    auto container = m_app->CreateSubContainer("Scene");
    // The roots are passed in the reverse of the needed order, so the checks below pass only if
    // the parts are sorted by class.
    LoadModuleSceneCommand::ExtraBindingsFromSceneObjects(*container, {uiRoot, viewRoot, moduleRoot});
    container->FinishInstall();
    container->Kernel().Initialize();
    // The view and the UI resolved their module: it was bound before them.
    auto* module = moduleRoot->GetComponent<TestModule>();
    EXPECT_EQ(viewRoot->GetComponent<TestView>()->GetBaseModule().get(), module);
    EXPECT_TRUE(module->Dependent());
    const Container* entry = m_controller->Container().TryGetContainer("TestModule");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->View(), viewRoot->GetComponent<TestView>());
    EXPECT_EQ(entry->Ui(), uiRoot->GetComponent<TestUi>());
    container->Dispose();
    EXPECT_EQ(m_controller->Container().ModuleContainersCount(), 0u);
}

TEST_F(ModuleLifecycleTest, ASceneLoadCompletesOnItsOwnSceneOnly) {
    m_scenes->recipes["Shop"] = [] { return std::vector<engine::GameObject*>{Root<OtherModule>("Shop")}; };
    m_scenes->recipes["Other"] = [] { return std::vector<engine::GameObject*>{}; };
    auto command =
        m_app->Resolve<LoadModuleSceneCommand::Factory>()->Create({SceneLoadMode::Additive, "Shop"});
    std::vector<bool> results;
    command->Completed.Add(Record(results));
    command->Execute();
    // The command did not ask for this scene; its loaded event carries another name and must leave
    // the command running.
    m_scenes->Finish("Other");
    EXPECT_TRUE(results.empty());
    m_scenes->Finish("Shop");
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_NE(m_controller->Container().TryGetModule("OtherModule"), nullptr);
}

struct ConfigLoadCase {
    Mode mode;
    bool onStart;
    bool withTemplate;
    int scenes;
    int expectedInstances;
    int expectedSceneLoads;
};

class ConfigLoadTest : public ModuleFixture, public ::testing::WithParamInterface<ConfigLoadCase> {};

TEST_P(ConfigLoadTest, AConfigLoadsItsTemplateOrElseItsScenes) {
    const ConfigLoadCase& c = GetParam();
    std::vector<std::string> scenes;
    for (int i = 0; i < c.scenes; ++i) {
        scenes.push_back("Scene" + std::to_string(i));
        m_scenes->recipes[scenes.back()] = [] { return std::vector<engine::GameObject*>{}; };
    }
    // The scene names are passed on only when no template is wanted, because AddConfig sets a
    // template reference just for an empty list.
    auto config = AddConfig("TestModule", c.mode, c.withTemplate ? std::vector<std::string>{} : scenes);
    if (!c.withTemplate) {
        // Needed for the case with no template and no scenes: the empty list made AddConfig set
        // the template reference after all.
        config->SetModuleRef(ModuleAssetReference());
    } else {
        // These scenes have no recipe, so if the command wrongly loaded them, Finish would call an
        // empty function and throw.
        config->Scenes() = {{SceneLoadMode::Additive, "Ignored0"}, {SceneLoadMode::Additive, "Ignored1"}};
    }
    m_templates->recipe = [] { return std::vector<engine::GameObject*>{Root<TestModule>("Test")}; };
    auto command = m_app->Resolve<LoadModuleByConfigCommand::Factory>()->Create(config, c.onStart);
    std::vector<bool> results;
    command->Completed.Add(Record(results));
    command->Execute();
    for (int frame = 0; frame < 3; ++frame) {
        m_engine.Step();
        // Finishing one scene may make the command request the next, so the loop runs until
        // nothing is pending rather than over a fixed list.
        while (!m_scenes->pending.empty()) {
            m_scenes->Finish(m_scenes->pending.begin()->first);
        }
    }
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(m_templates->instances, c.expectedInstances);
    EXPECT_EQ(static_cast<int>(m_scenes->loaded.size()), c.expectedSceneLoads);
}

// On start, UnloadOnHide loads nothing and still succeeds, while LoadOnStart and All create one
// instance. Outside the start, UnloadOnHide loads its template, or its two scenes when it has
// none. With neither, the command succeeds without loading.
INSTANTIATE_TEST_SUITE_P(Modes, ConfigLoadTest,
                         ::testing::Values(ConfigLoadCase{Mode::UnloadOnHide, true, true, 0, 0, 0},
                                           ConfigLoadCase{Mode::LoadOnStart, true, true, 0, 1, 0},
                                           ConfigLoadCase{Mode::All, true, true, 0, 1, 0},
                                           ConfigLoadCase{Mode::UnloadOnHide, false, true, 0, 1, 0},
                                           ConfigLoadCase{Mode::UnloadOnHide, false, false, 2, 0, 2},
                                           ConfigLoadCase{Mode::UnloadOnHide, false, false, 0, 0, 0}));

TEST_F(ModuleLifecycleTest, ATemplateThatFailsToLoadFailsTheCommand) {
    engine::LogCapture log;
    auto config = AddConfig("TestModule", Mode::UnloadOnHide);
    // The catalog has no entry for this key, so the load fails and the command completes once with
    // false after a single step.
    config->SetModuleRef(ModuleAssetReference("Modules/Missing", m_database));
    auto command = m_app->Resolve<LoadModuleByConfigCommand::Factory>()->Create(config, false);
    std::vector<bool> results;
    command->Completed.Add(Record(results));
    command->Execute();
    m_engine.Step();
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "did not load"));
}

} // namespace
} // namespace framework::testing
