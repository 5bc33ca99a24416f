/*
 * Builds an application container in which the module system runs over test fakes for panels,
 * scenes, templates and the loading gate. The fakes record requests or keep them pending, and the
 * test decides when a scene finishes or fails, a panel load ends or the gate opens, so it controls
 * the order of events. Finishing a scene or instantiating a template creates a child container,
 * installs the parts of the root objects and initialises its kernel. Tests add configs, then use
 * the controller or resolved commands, and step the engine for work that takes frames.
 */
#pragma once

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetReadContext.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"
#include "engine/signals/SignalBusInstaller.h"
#include "engine/store/MemoryKeyValueStore.h"
#include "framework/assets/AssetsBindings.h"
#include "framework/bootstrap/CoreInstaller.h"
#include "framework/data/DataBindings.h"
#include "framework/modules/ILoaderConfigs.h"
#include "framework/modules/LoadingModuleConfig.h"
#include "framework/modules/ModuleUi.h"
#include "framework/modules/ModulesBindings.h"
#include "framework/modules/ModulesController.h"
#include "framework/modules/ModulesStartup.h"
#include "tests/engine/assets/ContentFixture.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace framework::testing {

/// A module whose hooks are counted.
class TestModule : public Module, public IModuleLoadingWaiter {
public:
    int inits = 0;
    /// Counted outside, since the module's memory goes with its object.
    int* deInits = nullptr;
    bool holdLoadingScreen = false;
    bool NeedWaitLoadingScreen() const override { return holdLoadingScreen; }

protected:
    void OnInit() override {
        Module::OnInit();
        ++inits;
    }
    // A null counter means the call is not counted. A counter that is set must outlive the module,
    // since this hook runs while the module's object is being destroyed.
    void OnDeInit() override {
        if (deInits != nullptr) {
            ++*deInits;
        }
    }
};

class OtherModule : public Module {};
class TestView : public ModuleViewBase {};
class TestUi : public ModuleUi<TestModule> {};

/// A service interface a module class may implement.
class ITestService {
public:
    virtual ~ITestService() = default;
};
/// An abstract step between a module class and Module.
class AbstractMidModule : public Module {
public:
    virtual void Abstract() = 0;
};
class ChainModule : public AbstractMidModule, public ITestService {
public:
    void Abstract() override {}
};

/// Module configs given to the system, as the bootstrap's loader configs asset would.
class TestLoaderConfigs : public ILoaderConfigs {
public:
    std::vector<std::shared_ptr<LoadingModuleConfig>> configs;
    // The first config added is the main module, so the order of AddConfig calls matters; with no
    // configs the result is null.
    std::shared_ptr<LoadingModuleConfig> MainModuleConfig() const override {
        return configs.empty() ? nullptr : configs.front();
    }
    const std::vector<std::shared_ptr<LoadingModuleConfig>>& Configs() const override { return configs; }
};

/// The panel manager's side, recording each request; loads wait until the test finishes them.
class FakePanels : public IModulePanels {
public:
    std::vector<std::string> calls;
    std::vector<std::function<void(bool)>> pendingLoads;
    /// Shows of these panels wait for their template.
    std::vector<std::string> unloadedPanels;
    std::function<void()> panelLoaded;

    void LoadPanel(const std::string& panelId, std::function<void(bool)> callback) override {
        calls.push_back("load " + panelId);
        // The callback is only stored, so a load stays open until FinishLoads reports its result.
        pendingLoads.push_back(std::move(callback));
    }
    PanelRequest ShowPanel(const std::string& panelId, std::shared_ptr<UIPanelData>,
                           std::shared_ptr<engine::DiContainer>, std::function<void()> callback,
                           bool) override {
        calls.push_back("show " + Short(panelId));
        if (std::find(unloadedPanels.begin(), unloadedPanels.end(), panelId) != unloadedPanels.end()) {
            // For a panel listed in unloadedPanels the show callback is not run. The request
            // instead carries a function that stores the caller's continuation in panelLoaded,
            // which the test calls to act as the template's arrival.
            return {nullptr, [this](std::function<void()> loaded) { panelLoaded = std::move(loaded); }};
        }
        // An available panel is shown within the call: the callback has already run when the empty
        // request is returned.
        if (callback) {
            callback();
        }
        return {};
    }
    PanelRequest HidePanel(const std::string& panelId, std::function<void()>, bool) override {
        // The hide is only recorded; its callback is ignored and does not run.
        calls.push_back("hide " + Short(panelId));
        return {};
    }
    void FinishLoads(bool loaded) {
        // The list is moved out before the callbacks run, because a callback may ask for another
        // panel. That request then lands in the emptied list and waits for the next FinishLoads,
        // instead of growing the vector being iterated.
        auto loads = std::move(pendingLoads);
        pendingLoads.clear();
        for (auto& load : loads) {
            load(loaded);
        }
    }
    static std::string Short(const std::string& panelId) {
        // Shows and hides of the loading panel are recorded as "show loading" and "hide loading",
        // while LoadPanel records the full id.
        return panelId == ILoadingAwaiter::LoadingPanelId ? "loading" : panelId;
    }
};

/// The loading overlay's gate; the test says when it opens and when the visual shows.
class FakeAwaiter : public ILoadingAwaiter {
public:
    std::vector<std::function<void()>> waiting;
    engine::Event<> visualShown;

    // The callback waits even if Open was called before: the gate does not stay open, and each
    // Open releases just those waiting at that moment.
    void Wait(std::function<void()> callback) override { waiting.push_back(std::move(callback)); }
    engine::Event<>& LoadingVisualShown() override { return visualShown; }
    void Open() {
        // As in FakePanels, the list is emptied first so that a callback may call Wait again
        // without disturbing the loop.
        auto callbacks = std::move(waiting);
        waiting.clear();
        for (auto& callback : callbacks) {
            callback();
        }
    }
};

/// Builds the root objects of a scene or template instance.
using ObjectsRecipe = std::function<std::vector<engine::GameObject*>()>;

/// One loaded scene or template instance: its roots and container.
struct FakeContext {
    // These pointers do not own the objects; UnloadScene destroys the roots explicitly.
    std::vector<engine::GameObject*> roots;
    std::shared_ptr<engine::DiContainer> container;
};

/// Scenes by name, loaded when the test finishes them, each with a child container of the application one.
class FakeScenes : public ISceneLoader {
public:
    std::map<std::string, ObjectsRecipe> recipes;
    // An entry marks a requested load even when its bindings function is empty. Finish and Fail
    // remove it.
    std::map<std::string, ExtraBindings> pending;
    std::map<std::string, FakeContext> loaded;
    std::vector<std::string> unloaded;
    engine::Event<const std::string&> sceneLoaded;
    engine::Event<const std::string&, const std::string&> sceneLoadFailed;
    // The application container is given this object as an instance, so an owning pointer back to
    // the container could keep both alive in a cycle.
    std::weak_ptr<engine::DiContainer> app;

    void LoadScene(const std::string& sceneName, SceneLoadMode, ExtraBindings extraBindings) override {
        // A second request for the same name before Finish replaces the bindings of the first.
        pending[sceneName] = std::move(extraBindings);
    }
    void UnloadScene(const std::string& sceneName) override {
        // The request is recorded even for a scene that is not loaded, where nothing else happens.
        unloaded.push_back(sceneName);
        if (auto found = loaded.find(sceneName); found != loaded.end()) {
            // The container goes first, while the components its bindings refer to still exist on
            // the roots.
            found->second.container->Dispose();
            for (engine::GameObject* root : found->second.roots) {
                engine::Object::Destroy(root);
            }
            loaded.erase(found);
        }
    }
    engine::Event<const std::string&>& SceneLoaded() override { return sceneLoaded; }
    engine::Event<const std::string&, const std::string&>& SceneLoadFailed() override {
        return sceneLoadFailed;
    }

    // The name is taken by value because a caller may pass the key of a pending entry, as
    // ConfigLoadTest does. Erasing that entry destroys the key, yet the name is still needed for
    // the loaded map and the event.
    void Finish(std::string sceneName) {
        // The braces evaluate left to right, so the roots exist before the container. The scene
        // needs a recipe set beforehand, since calling an empty one throws, and the application
        // container must still be alive.
        FakeContext context{recipes[sceneName](), app.lock()->CreateSubContainer(sceneName)};
        // Without a preceding LoadScene this lookup yields an empty function, so the scene is
        // finished with no extra bindings.
        if (pending[sceneName]) {
            pending[sceneName](*context.container, context.roots);
        }
        // The entry is removed before initialisation and the event, so a load of the same name
        // requested from there stays pending.
        pending.erase(sceneName);
        context.container->FinishInstall();
        context.container->Kernel().Initialize();
        // The scene is recorded before the event is raised, so listeners already find it among the
        // loaded ones.
        loaded[sceneName] = context;
        sceneLoaded(sceneName);
    }
    /// Ends a pending load as the scene layer does for a scene it cannot find.
    void Fail(const std::string& sceneName) {
        // No roots or container are made for a failed scene, and the entry is gone before
        // listeners hear of it.
        pending.erase(sceneName);
        sceneLoadFailed(sceneName, "the scene is not in the build list");
    }
};

/// Makes module template instances as the scene layer would: root objects with a TemplateModuleInstaller.
class FakeTemplates : public IModuleTemplateInstantiator {
public:
    // Must be set before a template is instantiated and return at least one root, because the
    // installer is added to the first.
    ObjectsRecipe recipe;
    int instances = 0;

    // The asset handle is ignored: whichever template was loaded, the recipe decides what is
    // created, and the result is always success.
    bool InstantiateModule(const engine::AssetOperationHandle&, engine::DiContainer& parent) override {
        ++instances;
        std::vector<engine::GameObject*> roots = recipe();
        auto* installer = roots.front()->AddComponent<TemplateModuleInstaller>();
        auto container = parent.CreateSubContainer("Template");
        // The installer binds into the child container before FinishInstall closes it, and the
        // kernel starts after that.
        installer->InstallBindings(*container);
        container->FinishInstall();
        container->Kernel().Initialize();
        return true;
    }
};

/// What the template loader gives: an object whose root carries the installer.
struct FakeModuleTemplate {
    // Serves only to be found by FindComponent; InstantiateModule adds a separate installer to the
    // root it creates.
    std::shared_ptr<TemplateModuleInstaller> installer = std::make_shared<TemplateModuleInstaller>();
};

/// Reads catalog entries of type "Template" as module templates.
class FakeTemplateLoader : public engine::AssetLoader {
public:
    engine::AssetObject Load(engine::AssetReadContext& context) override {
        // Only the reading of the file counts, not its content, so an empty JSON object is enough.
        // A failed read gives an empty asset.
        return context.ReadJson() ? engine::AssetObject::From(std::make_shared<FakeModuleTemplate>())
                                  : engine::AssetObject{};
    }
    engine::AssetObject FindComponent(const engine::AssetObject& object,
                                      const engine::TypeInfo& component) const override {
        auto moduleTemplate = object.As<FakeModuleTemplate>();
        // TemplateModuleInstaller is the one component this loader can find; any other type, or an
        // asset that is not a template, gives an empty object.
        return moduleTemplate != nullptr && component.Index() == typeid(TemplateModuleInstaller)
                   ? engine::AssetObject::From(moduleTemplate->installer)
                   : engine::AssetObject{};
    }
};

/// The application-wide container with the module system over the fakes.
class ModuleFixture : public ::testing::Test {
protected:
    static constexpr const char* TemplateKey = "Modules/Test";

    ModuleFixture() {
        engine::Log::SetConsoleEnabled(false);
        // The catalog entry and its file are written before the database is created over the
        // directory.
        m_content.Catalog(
            {engine::testing::ContentFixture::Entry(TemplateKey, "Template", "modules/test.json")});
        m_content.WriteJson("modules/test.json", nlohmann::json::object());
        m_database = std::make_shared<engine::AssetDatabase>(m_content.Dir());
        m_database->RegisterLoader("Template", std::make_shared<FakeTemplateLoader>());
        m_engine.AddSystem(m_database);

        m_app = engine::DiContainer::Create("App");
        // Finish creates scene containers from this pointer, so it must be set before a scene is
        // finished.
        m_scenes->app = m_app;
        engine::SignalBusInstaller::Install(*m_app);
        m_app->Bind<engine::KeyValueStore>().FromInstance(m_store);
        m_app->Bind<ILoaderConfigs>().FromInstance(m_configs);
        m_app->Bind<IModulePanels>().FromInstance(m_panels);
        m_app->Bind<ILoadingAwaiter>().FromInstance(m_awaiter);
        m_app->Bind<ISceneLoader>().FromInstance(m_scenes);
        m_app->Bind<IModuleTemplateInstantiator>().FromInstance(m_templates);
        CoreInstaller::BindCommandFactories(*m_app);
        DataBindings::BindStorage(*m_app);
        DataBindings::BindCommandFactories(*m_app);
        DataBindings::BindDataModels(*m_app);
        ModulesBindings::BindModuleSystem(*m_app);
        ModulesBindings::BindLoadCommandFactories(*m_app);
        ModulesBindings::BindOperationFactories(*m_app);
        ModulesBindings::DeclareSignals(*m_app);
        AssetsBindings::BindAssetsProvider(*m_app);
        AssetsBindings::BindPreloadCommandFactory(*m_app);
        m_app->Bind<engine::AssetDatabase>().FromInstance(m_database);
        m_app->FinishInstall();
        // Resolved only after FinishInstall, when the bindings made above are complete.
        m_controller = m_app->Resolve<ModulesController>();
    }
    // Releases the fixture's own controller reference, then disposes the container while the
    // engine, database and fakes still exist, since members are destroyed after this body.
    ~ModuleFixture() override {
        m_controller.reset();
        m_app->Dispose();
    }

    /// A config of a module made from the template (or from scenes when none are given).
    std::shared_ptr<LoadingModuleConfig> AddConfig(const std::string& name, LoadingModuleConfig::Mode mode,
                                                   std::vector<std::string> scenes = {}) {
        auto config = std::make_shared<LoadingModuleConfig>();
        config->SetName(name);
        config->SetLoadMode(mode);
        // An empty list selects the template, so a config with neither template nor scenes needs
        // its reference reset afterwards.
        if (scenes.empty()) {
            config->SetModuleRef(ModuleAssetReference(TemplateKey, m_database));
        }
        for (const std::string& scene : scenes) {
            config->Scenes().push_back({SceneLoadMode::Additive, scene});
        }
        // The system shares this object with the caller, so a test can still set a validator or
        // change the scenes afterwards.
        m_configs->configs.push_back(config);
        return config;
    }
    /// A root object with the given parts.
    template <typename... Parts>
    static engine::GameObject* Root(const std::string& name) {
        // The parts are then added from left to right: Root<ArgsModule, ArgsView, ArgsUi> adds the
        // module first and the UI last.
        engine::GameObject* root = engine::GameObject::Create(name);
        (root->AddComponent<Parts>(), ...);
        return root;
    }
    /// Steps frames until the command completes, at most the given number; the frames it took.
    int StepUntilDone(const std::shared_ptr<AbstractCommand>& command, int maxFrames = 10) {
        // A command that is already complete takes 0 frames. A result equal to maxFrames can mean
        // completion on the last step or giving up, so check IsCompleted to tell them apart.
        int frames = 0;
        while (!command->IsCompleted() && frames < maxFrames) {
            m_engine.Step();
            ++frames;
        }
        return frames;
    }
    static std::function<void(ICommand&, bool)> Record(std::vector<bool>& results) {
        // The vector is captured by reference and must outlive the command. Each completion adds
        // an entry, so a repeated one would show as a second element.
        return [&results](ICommand&, bool success) { results.push_back(success); };
    }

    // Declared first and therefore destroyed last, after the container, the fakes and the
    // database.
    engine::Engine m_engine;
    engine::testing::ContentFixture m_content;
    std::shared_ptr<engine::AssetDatabase> m_database;
    std::shared_ptr<engine::MemoryKeyValueStore> m_store = std::make_shared<engine::MemoryKeyValueStore>();
    std::shared_ptr<TestLoaderConfigs> m_configs = std::make_shared<TestLoaderConfigs>();
    std::shared_ptr<FakePanels> m_panels = std::make_shared<FakePanels>();
    std::shared_ptr<FakeAwaiter> m_awaiter = std::make_shared<FakeAwaiter>();
    std::shared_ptr<FakeScenes> m_scenes = std::make_shared<FakeScenes>();
    std::shared_ptr<FakeTemplates> m_templates = std::make_shared<FakeTemplates>();
    std::shared_ptr<engine::DiContainer> m_app;
    std::shared_ptr<ModulesController> m_controller;
};

} // namespace framework::testing
