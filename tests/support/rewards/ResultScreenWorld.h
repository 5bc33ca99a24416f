/*
 * Runs the result screen inside a test by joining the framework's module, panel and data systems
 * to fakes that the test controls. The constructor prepares the content loaders and the module
 * configuration, the test adjusts the public configs, and Install binds everything, loads the data
 * models and fills the resolved members. After that, Frames moves time on: it first finishes
 * queued scene loads and then steps the engine. ShowResult opens the screen, button presses and ad
 * endings drive it, and the counters, recorded ads and publisher calls show what happened.
 */
#pragma once

#include "engine/anim/AnimatorControllerAssetLoader.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"
#include "engine/render/SpriteAssetLoader.h"
#include "engine/scene/TemplateAssetLoader.h"
#include "engine/signals/SignalBusInstaller.h"
#include "engine/store/MemoryKeyValueStore.h"
#include "engine/ui/Button.h"
#include "framework/ads/IAds.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/analytics/IAnalytics.h"
#include "framework/assets/AssetsBindings.h"
#include "framework/bootstrap/CoreInstaller.h"
#include "framework/data/DataBindings.h"
#include "framework/data/DataModel.h"
#include "framework/gamedata/GameDataModel.h"
#include "framework/modules/ILoaderConfigs.h"
#include "framework/modules/LoadModuleSceneCommand.h"
#include "framework/modules/LoadingModuleConfig.h"
#include "framework/modules/ModulesBindings.h"
#include "framework/modules/ModulesController.h"
#include "framework/profile/User.h"
#include "framework/scenes/TemplateModuleInstantiator.h"
#include "game/levels/BonusLevelConfig.h"
#include "game/loop/GameConfig.h"
#include "game/loop/MoneyProfitData.h"
#include "game/loop/SessionArgs.h"
#include "game/loop/StateManagerProxy.h"
#include "publisher/adapter/ProfileUser.h"
#include "publisher/adapter/TQZXManager.h"
#include "rewards/result/LevelMultipliersConfig.h"
#include "rewards/result/ResultScreenConfig.h"
#include "rewards/result/ResultScreenData.h"
#include "rewards/result/ResultScreenInstaller.h"
#include "rewards/result/ResultScreenModule.h"
#include "rewards/result/ResultScreenModuleUi.h"
#include "tests/support/framework/EventLog.h"
#include "tests/support/publisher/PublisherTestWorld.h"
#include "ui/manager/Installer.h"
#include "ui/manager/UIManager.h"
#include "ui/manager/UIPanels.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace rewards::testing {

/// The framework's ad service as a test drives it: each rewarded request waits until the test ends it.
class FakeAds final : public framework::IAds {
public:
    // One rewarded request kept until the test picks its ending. TryShowRewardedVideo fills it by
    // position, so the order of the fields must match the order there.
    struct Request {
        std::string placement;
        Callback onClosed;
        Callback onFinishedSuccess;
        ErrorCallback onError;
    };

    framework::AdsEvents& Events() override { return m_events; }
    bool IsSkipRewardedVideo() const override { return false; }
    void SetIsSkipRewardedVideo(bool) override {}
    // Rewarded ads report that they are available and interstitials that they are not.
    // ShowInterstitial does not look at either answer, so a direct call is still recorded.
    bool IsRewardedVideoAvailable() override { return true; }
    bool IsSkipInterstitial() const override { return false; }
    void SetIsSkipInterstitial(bool) override {}
    bool IsInterstitialAvailable() override { return false; }
    // The request is stored and nothing is called back here. The unnamed second callback is
    // dropped, so it does not run under this fake.
    void TryShowRewardedVideo(Callback onClosed, Callback, Callback onFinishedSuccess, ErrorCallback onError,
                              const std::string& placement) override {
        requests.push_back(
            {placement, std::move(onClosed), std::move(onFinishedSuccess), std::move(onError)});
    }
    // The placement is recorded even when the answer is false, so a test can tell an interstitial
    // that was asked for from one that was shown.
    bool ShowInterstitial(const std::string& placement) override {
        interstitials.push_back(placement);
        return showInterstitials;
    }
    void DisplayBanner() override {}
    void HideBanner() override {}
    void ClearInterstitialTimer() override {}
    void StopInterstitialCooldown() override {}
    void OnShareAdsDataValueSet(framework::AnalyticsStatus) override {}

    /// Ends the oldest waiting request with the reward, or closed early.
    bool Succeed() {
        // Runs the success callback alone; onClosed is not called as well on this path.
        return Finish([](Request& request) { Call(request.onFinishedSuccess); });
    }
    bool Close() {
        return Finish([](Request& request) { Call(request.onClosed); });
    }
    bool Fail() {
        return Finish([](Request& request) {
            if (request.onError) {
                request.onError(ErrorCode);
            }
        });
    }
    // Fires the event whether or not an interstitial was asked for, so the test decides when
    // closing makes sense.
    void CloseInterstitial() { m_events.EventInterstitialAdClosed.Invoke(); }

    std::vector<Request> requests;
    std::vector<std::string> interstitials;
    bool showInterstitials = false;

private:
    // Callbacks are optional, so an empty one is skipped instead of being invoked.
    static void Call(const Callback& callback) {
        if (callback) {
            callback();
        }
    }
    template <typename End>
    bool Finish(End end) {
        // Requests end in order of arrival: with A and B waiting, the first ending goes to A and
        // the next to B, whatever kind each is. False tells the test that nothing was waiting.
        if (requests.empty()) {
            return false;
        }
        // The request leaves the list before its callback runs, because the callback may ask for
        // another ad. That would grow the vector and could leave a reference to its front element
        // dangling.
        Request request = std::move(requests.front());
        requests.erase(requests.begin());
        end(request);
        return true;
    }

    framework::AdsEvents m_events;
};

/// The module configurations the world gives the module system.
class WorldLoaderConfigs final : public framework::ILoaderConfigs {
public:
    // The first configuration counts as the main module. The world's constructor adds the result
    // screen's before a test can add others, so the result screen is the main one unless a test
    // reorders the list.
    std::shared_ptr<framework::LoadingModuleConfig> MainModuleConfig() const override {
        return configs.empty() ? nullptr : configs.front();
    }
    const std::vector<std::shared_ptr<framework::LoadingModuleConfig>>& Configs() const override {
        return configs;
    }

    std::vector<std::shared_ptr<framework::LoadingModuleConfig>> configs;
};

/// Scenes by name made from recipes, each in a child container of the application's, loaded on the
/// world's next frame.
class RecipeScenes final : public framework::ISceneLoader {
public:
    using Recipe = std::function<std::vector<engine::GameObject*>()>;

    // Nothing is built here and the load mode is ignored. The request waits for FinishPending, so
    // the caller sees a gap between asking for a scene and having it, as with a real asynchronous
    // load.
    void LoadScene(const std::string& sceneName, framework::SceneLoadMode,
                   ExtraBindings extraBindings) override {
        pending.emplace_back(sceneName, std::move(extraBindings));
    }
    void UnloadScene(const std::string& sceneName) override {
        // Looks among finished loads, so an unknown name or one still waiting in the queue is left
        // alone.
        if (auto found = loaded.find(sceneName); found != loaded.end()) {
            // The container is disposed while the scene's objects have not yet been destroyed, so
            // teardown code run by it can still reach them.
            found->second.container->Dispose();
            for (engine::GameObject* root : found->second.roots) {
                engine::Object::Destroy(root);
            }
            loaded.erase(found);
        }
    }
    engine::Event<const std::string&>& SceneLoaded() override { return m_loaded; }
    engine::Event<const std::string&, const std::string&>& SceneLoadFailed() override { return m_failed; }

    void FinishPending(engine::DiContainer& app) {
        // The queue is moved out before the walk, because a handler of the loaded event may call
        // LoadScene. The new request then lands in the emptied queue and waits for the next call,
        // instead of changing the vector being walked.
        auto loads = std::move(pending);
        pending.clear();
        for (auto& [name, extraBindings] : loads) {
            // Every requested name needs a recipe: for an unknown one the lookup inserts an empty
            // function, and calling that throws. Braced initialisation runs left to right, so the
            // roots exist before the container is created.
            Loaded scene{recipes[name](), app.CreateSubContainer(name)};
            // The caller's bindings go in before the install is finished and the kernel
            // initialised, so they are there when the scene's own objects start.
            if (extraBindings) {
                extraBindings(*scene.container, scene.roots);
            }
            scene.container->FinishInstall();
            scene.container->Kernel().Initialize();
            // The scene is stored before the event fires, so a handler that unloads it by name
            // finds it.
            loaded[name] = scene;
            m_loaded(name);
        }
    }

    std::map<std::string, Recipe> recipes;

private:
    struct Loaded {
        std::vector<engine::GameObject*> roots;
        std::shared_ptr<engine::DiContainer> container;
    };
    std::vector<std::pair<std::string, ExtraBindings>> pending;
    std::map<std::string, Loaded> loaded;
    engine::Event<const std::string&> m_loaded;
    engine::Event<const std::string&, const std::string&> m_failed;
};

/// The result screen as the game runs it, on the shipped content: the module system with the result
/// screen's module and installer, the panel manager, the profile and game data, the state hub, a fake ad
/// service, recorded analytics and the publisher adapter over the simulated platform side.
class ResultScreenWorld {
public:
    // Choices that must be known at construction. The platform settings go to the simulated side
    // at once, while withPublisher is kept until Install decides whether to create the adapter.
    struct Options {
        publisher::SimulatedPlatformSettings platform;
        bool withPublisher = true;
        /// The module carries the framework's module UI instead of the game's.
        bool frameworkUi = false;
    };

    ResultScreenWorld() : ResultScreenWorld(Options{}) {}
    explicit ResultScreenWorld(Options options)
        : world(std::move(options.platform)), m_withPublisher(options.withPublisher) {
        engine::Log::SetConsoleEnabled(false);
        database->RegisterLoader(std::string(engine::TemplateAssetLoader::Type),
                                 std::make_shared<engine::TemplateAssetLoader>());
        database->RegisterLoader(std::string(engine::SpriteAssetLoader::kType),
                                 std::make_shared<engine::SpriteAssetLoader>());
        database->RegisterLoader(std::string(engine::AnimatorControllerAssetLoader::kType),
                                 std::make_shared<engine::AnimatorControllerAssetLoader>());
        // The database joins the engine's systems here and is taken out again in the destructor.
        world.engine.AddSystem(database);
        // The default sequence is a single step showing the result itself. A test that wants gift
        // panels or other modules changes this list before Install.
        resultScreenConfig->m_resultScreenItems = {Item(ResultScreenConfig::ResultScreenType::Result)};
        // This variant builds the module from a scene recipe, and the early return keeps the
        // template configuration below from being added under the same name.
        if (options.frameworkUi) {
            AddSceneModule<ResultScreenModule, ResultScreenModuleUi>(ResultScreenModule::ModuleName);
            return;
        }
        auto config = std::make_shared<framework::LoadingModuleConfig>();
        config->SetName(ResultScreenModule::ModuleName);
        config->SetLoadMode(framework::LoadingModuleConfig::Mode::UnloadOnHide);
        config->SetModuleRef(framework::ModuleAssetReference("Rewards/ResultScreenModule", database));
        loaderConfigs->configs.push_back(config);
    }
    ~ResultScreenWorld() {
        // The container is null when a test never called Install. Otherwise it is disposed first,
        // while the engine, the database and the fakes it was given still exist.
        if (app != nullptr) {
            app->Dispose();
        }
        world.engine.RemoveSystem(*database);
    }

    // The module name can stay empty for steps that do not show a separate module, such as the
    // Result step.
    static ResultScreenConfig::ResultScreenItem Item(ResultScreenConfig::ResultScreenType type,
                                                     std::string moduleName = {}) {
        ResultScreenConfig::ResultScreenItem item;
        item.m_resultType = type;
        item.m_moduleName = std::move(moduleName);
        return item;
    }
    /// A panel step for the bonus-level gift panel.
    ResultScreenConfig::ResultScreenItem GiftPanelItem() const {
        ResultScreenConfig::ResultScreenItem item = Item(ResultScreenConfig::ResultScreenType::UiPanel);
        item.m_panelReference = framework::PanelAssetReference(ui::UIPanels::BonusLevelGiftPanel, database);
        return item;
    }
    /// A module shown from a scene of one root carrying the parts; its name is the module's type name.
    template <typename... Parts>
    std::shared_ptr<framework::LoadingModuleConfig> AddSceneModule(const std::string& name) {
        auto config = std::make_shared<framework::LoadingModuleConfig>();
        config->SetName(name);
        config->SetLoadMode(framework::LoadingModuleConfig::Mode::UnloadOnHide);
        // The scene name here and the recipe key below must match, since FinishPending looks the
        // recipe up by it: a module "Gift" uses "GiftScene" in both places.
        config->Scenes().push_back({framework::SceneLoadMode::Additive, name + "Scene"});
        loaderConfigs->configs.push_back(config);
        // The recipe runs on a later frame, so it captures the name by value. Each load makes a
        // new root and adds the parts from left to right.
        scenes->recipes[name + "Scene"] = [name] {
            engine::GameObject* root = engine::GameObject::Create(name);
            (root->AddComponent<Parts>(), ...);
            return std::vector<engine::GameObject*>{root};
        };
        // The list holds this same object, so a test can still adjust the configuration before
        // Install.
        return config;
    }

    /// Installs everything; call after the configs are set.
    void Install() {
        // All bindings are made before this method resolves anything. The public members filled
        // near the end stay null until then, so helpers that use them need Install to have run.
        app = engine::DiContainer::Create("App");
        engine::SignalBusInstaller::Install(*app);
        // This is the member store of this class, not world.store, which serves the publisher's
        // device. A test that prepares saved data for the application has to write it here.
        app->Bind<engine::KeyValueStore>().FromInstance(store);
        app->Bind<engine::AssetDatabase>().FromInstance(database);
        framework::CoreInstaller::BindCommandFactories(*app);
        framework::DataBindings::BindStorage(*app);
        framework::DataBindings::BindCommandFactories(*app);
        framework::DataBindings::BindDataModels(*app);
        framework::ModulesBindings::BindModuleSystem(*app);
        framework::ModulesBindings::BindLoadCommandFactories(*app);
        framework::ModulesBindings::BindOperationFactories(*app);
        framework::ModulesBindings::DeclareSignals(*app);
        framework::AssetsBindings::BindAssetsProvider(*app);
        // From here on, the fakes and configs are bound as the very instances the test holds as
        // members, so the test and the application work on the same objects.
        app->Bind<framework::ILoaderConfigs>().FromInstance(loaderConfigs);
        app->Bind<framework::ISceneLoader>().FromInstance(scenes);
        app->Bind<framework::IModuleTemplateInstantiator>().FromInstance(
            std::make_shared<framework::TemplateModuleInstantiator>());
        ui::Installer(nullptr, nullptr).InstallBindings(*app);
        app->Bind<framework::IAds>().FromInstance(ads);
        app->Bind<framework::IAnalytics>().FromInstance(analytics);
        // Bound under its interfaces as well as its own type, so code that asks for either reaches
        // the hub that CountHubRequests listens to.
        app->BindInterfacesAndSelfTo<game::StateManagerProxy>().FromInstance(hub);
        app->Bind<ResultScreenConfig>().FromInstance(resultScreenConfig);
        app->Bind<LevelMultipliersConfig>().FromInstance(multipliers);
        app->Bind<game::GameConfig>().FromInstance(gameConfig);
        app->Bind<game::BonusLevelConfig>().FromInstance(bonusLevelConfig);
        ResultScreenInstaller().InstallBindings(*app);
        app->FinishInstall();
        app->Kernel().Initialize();
        // Saved data is loaded before the user is passed to the adapter and before the first frame
        // runs.
        for (const auto& model : app->ResolveAll<framework::DataModel>()) {
            model->Load();
        }
        user = app->Resolve<framework::User>();
        gameData = app->Resolve<framework::GameDataModel>();
        resultScreenData = app->Resolve<ResultScreenData>();
        controller = app->Resolve<framework::ModulesController>();
        signals = app->Resolve<engine::SignalBus>();
        // Kept as a bare pointer, so it is valid only as long as the container keeps the panel
        // manager alive.
        manager = app->Resolve<ui::UIManager>().get();
        if (m_withPublisher) {
            CreateAdapter();
        }
        // One frame finishes scene loads queued during start-up and gives the new objects their
        // first step.
        Frames(1);
    }

    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            // Loads finish before the step, so a scene requested during one frame's step appears
            // at the start of the next frame. This needs the container, so it cannot run before
            // Install.
            scenes->FinishPending(*app);
            world.engine.Step();
        }
    }
    // Adding a half rounds to the nearest frame instead of cutting: 0.33 s is 19.8 frames, which
    // becomes 20.3 and then 20, not 19.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    /// Fires the level's result as the level-end state does and shows the result screen with it.
    std::shared_ptr<framework::ShowModuleOperation>
    ShowResult(const std::shared_ptr<game::SessionArgs>& args) {
        // The signal goes out first, so its subscribers have the arguments before the module is
        // asked to show. The screen may still need frames after this returns, so step the world
        // before checking it.
        signals->Fire<game::SessionArgsSignal>(args);
        return controller->TryShowModule(ResultScreenModule::ModuleName, args);
    }
    static std::shared_ptr<game::SessionArgs> Outcome(bool isWin, int restarts = 0, double coins = 0.0) {
        auto args = std::make_shared<game::SessionArgs>();
        args->IsWin = isWin;
        args->RestartsCount = restarts;
        // Without coins no profit entry is created, which differs from an entry holding zero.
        // Outcome(true, 2, 150.0) is a win after two restarts with a profit of 150.
        if (coins > 0.0) {
            args->GetOrCreateWidgetArgs<game::MoneyProfitData>()->SoftMoneyProfit = coins;
        }
        return args;
    }

    bool IsShown(const std::string& panelId) const { return manager->IsShow(panelId); }
    bool IsModuleShown() const {
        // A module the container does not have yet counts as not shown.
        framework::Module* module = controller->Container().TryGetModule(ResultScreenModule::ModuleName);
        return module != nullptr && module->IsShowed().Value();
    }
    /// The object under the panel with that name (at any depth), or null.
    engine::GameObject* Find(const std::string& panelId, const std::string& name) const {
        // Null means either that the panel does not exist or that nothing under it has the name.
        // Inactive objects are found too, so a result does not prove that the object is visible.
        ui::UIPanel* panel = manager->TryGetPanel(panelId);
        return panel != nullptr ? FindIn(panel->GetTransform(), name) : nullptr;
    }
    /// True when the named button is on screen and can be pressed.
    bool CanPress(const std::string& panelId, const std::string& name) const {
        engine::GameObject* object = Find(panelId, name);
        auto* button = object != nullptr ? object->GetComponent<engine::Button>() : nullptr;
        // The button is null whenever the object is, so testing it first guards the use of the
        // object after it. Activity is read through the hierarchy, so a button under a hidden
        // parent does not count.
        return button != nullptr && object->ActiveInHierarchy() && button->IsInteractable();
    }
    /// Presses the named button as a tap would; false when it cannot be pressed.
    bool Press(const std::string& panelId, const std::string& name) {
        // The click event is invoked directly below, without going through input, so this check is
        // what keeps a hidden or disabled button from reacting.
        if (!CanPress(panelId, name)) {
            return false;
        }
        Find(panelId, name)->GetComponent<engine::Button>()->OnClick.Invoke();
        return true;
    }
    /// The publisher calls since the last look ("openAd level_win_mfzs"), channel and readiness reads left
    /// out.
    std::vector<std::string> TakePublisherCalls() {
        std::vector<std::string> calls;
        for (const publisher::SimulatedCall& call : world.side->Calls()) {
            // Reads of the channel and of ad readiness would clutter the expected lists. The calls
            // that remain are written as the method and its first argument, and further arguments
            // are left out.
            if (call.method != "getChannel" && call.method != "isAdReady") {
                calls.push_back(call.method + " " + call.Text(0));
            }
        }
        // Clearing also discards the calls filtered out above, so the next look starts from an
        // empty record.
        world.side->ClearCalls();
        return calls;
    }
    /// An offer event as the analytics log writes it.
    static std::string Popup(const char* eventName, const char* popupName) {
        // The expected text is made by the framework's own Describe, so tests do not repeat its
        // format by hand.
        framework::AnalyticsParameters parameters;
        parameters.Set("popup_name", std::string(popupName));
        return framework::AnalyticsEvent::Describe(eventName, parameters);
    }
    /// A rewarded item event as the analytics log writes it.
    static std::string GotItem(const char* itemType, const char* itemId, const char* placement) {
        framework::AnalyticsParameters parameters;
        parameters.Set("item_type", std::string(itemType));
        parameters.Set("item_id", std::string(itemId));
        // The quantity, currency and coin cost are fixed, so this describes one item gained for a
        // rewarded ad and no other kind of gain.
        parameters.Set("qty", 1);
        parameters.Set("currency_type", std::string("rewarded"));
        parameters.Set("coins_minus", 0);
        parameters.Set("placement", std::string(placement));
        return framework::AnalyticsEvent::Describe("game_get_item", parameters);
    }
    // Compares whole strings, so the method and its argument must both match.
    static bool Has(const std::vector<std::string>& calls, const std::string& call) {
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }
    int ReturnsToMenu() const { return m_returnsToMenu; }
    int LevelRestarts() const { return m_levelRestarts; }
    int LevelCompletes() const { return m_levelCompletes; }
    /// Counts the hub's requests from now on.
    void CountHubRequests() {
        // Call this once per world, after which the three counters can be read: each call adds
        // another set of handlers. They capture this world, so it must outlive any request the hub
        // sends.
        hub->OnReturnToMenuEvent().Add([this] { ++m_returnsToMenu; });
        hub->OnLevelRestartEvent().Add([this] { ++m_levelRestarts; });
        hub->OnLevelCompleteEvent().Add([this] { ++m_levelCompletes; });
    }

    // Declared first and therefore destroyed last, so the engine and the simulated platform
    // outlive the members below.
    publisher::testing::PublisherTestWorld world;
    std::shared_ptr<engine::AssetDatabase> database =
        std::make_shared<engine::AssetDatabase>(BLOCKBOUT_CONTENT_DIR);
    std::shared_ptr<engine::MemoryKeyValueStore> store = std::make_shared<engine::MemoryKeyValueStore>();
    std::shared_ptr<WorldLoaderConfigs> loaderConfigs = std::make_shared<WorldLoaderConfigs>();
    std::shared_ptr<RecipeScenes> scenes = std::make_shared<RecipeScenes>();
    std::shared_ptr<FakeAds> ads = std::make_shared<FakeAds>();
    std::shared_ptr<framework::testing::EventLog> analytics =
        std::make_shared<framework::testing::EventLog>();
    std::shared_ptr<game::StateManagerProxy> hub = std::make_shared<game::StateManagerProxy>();
    std::shared_ptr<ResultScreenConfig> resultScreenConfig = std::make_shared<ResultScreenConfig>();
    std::shared_ptr<LevelMultipliersConfig> multipliers = std::make_shared<LevelMultipliersConfig>();
    std::shared_ptr<game::GameConfig> gameConfig = std::make_shared<game::GameConfig>();
    std::shared_ptr<game::BonusLevelConfig> bonusLevelConfig = std::make_shared<game::BonusLevelConfig>();

    // Empty until Install resolves them.
    std::shared_ptr<engine::DiContainer> app;
    std::shared_ptr<framework::User> user;
    std::shared_ptr<framework::GameDataModel> gameData;
    std::shared_ptr<ResultScreenData> resultScreenData;
    std::shared_ptr<framework::ModulesController> controller;
    std::shared_ptr<engine::SignalBus> signals;
    ui::UIManager* manager = nullptr;
    // Stays null when the options leave the publisher out. The game object it was added to owns
    // it.
    publisher::TQZXManager* adapter = nullptr;

private:
    static engine::GameObject* FindIn(engine::Transform& parent, const std::string& name) {
        // Searches depth first and does not compare the parent itself. A child's whole subtree
        // comes before its next sibling, so if A contains an X and a second X stands beside A, the
        // one inside A is returned.
        for (std::size_t index = 0; index < parent.ChildCount(); ++index) {
            engine::Transform& child = *parent.GetChild(index);
            if (child.GetGameObject().Name() == name) {
                return &child.GetGameObject();
            }
            if (engine::GameObject* found = FindIn(child, name)) {
                return found;
            }
        }
        return nullptr;
    }
    /// The adapter as its template lays it out: the holders of the native ads.
    void CreateAdapter() {
        // The holders are created before the component is added, so they are already in place when
        // it starts.
        engine::GameObject* object = engine::GameObject::Create("TQZXManager");
        engine::GameObject::Create("mainHT", &object->GetTransform());
        engine::GameObject::Create("bottomHT", &object->GetTransform());
        adapter = object->AddComponent<publisher::TQZXManager>();
        // Wraps the profile's user, so this must come after Install has resolved it.
        adapter->SetUser(std::make_shared<publisher::ProfileUser>(user));
        // Drops the calls made while setting up, so a test's first look does not include them.
        // Calls made in the frame that Install runs afterwards are kept.
        world.side->ClearCalls();
    }

    // Copied from the options because Install runs after the constructor's argument is gone.
    bool m_withPublisher = true;
    int m_returnsToMenu = 0;
    int m_levelRestarts = 0;
    int m_levelCompletes = 0;
};

} // namespace rewards::testing
