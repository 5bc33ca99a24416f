/*
 * Checks how the application's container is put together at start-up: which installers are
 * registered, in what order they run and what they bind. The first tests fill a project context
 * through the registration handlers, over the demo content, and look at the installer lists or at
 * the installed container. Others run one piece alone: module configs against module installers,
 * the list of auto-bound models, and the manager that allows one instance. Small local types
 * record when they were called, so that order can be compared as plain lists.
 */
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/di/ProjectContext.h"
#include "engine/platform/Platform.h"
#include "engine/web/WebClient.h"
#include "framework/ads/QuarnAdsProxy.h"
#include "framework/analytics/QuarnAnalyticsProxy.h"
#include "framework/bootstrap/AutoBindDataModels.h"
#include "framework/bootstrap/ConfigsInstaller.h"
#include "framework/bootstrap/CoreInstaller.h"
#include "framework/bootstrap/CoreLoaderConfigs.h"
#include "framework/bootstrap/CoreLoadingInstaller.h"
#include "framework/bootstrap/EngineServicesInstaller.h"
#include "framework/bootstrap/LoaderConfigs.h"
#include "framework/bootstrap/RootSingletonManager.h"
#include "framework/loading/AppSubLoadersController.h"
#include "framework/loading/IWaiter.h"
#include "framework/loading/IWaitersController.h"
#include "framework/loading/ModulesAppSubLoader.h"
#include "framework/modules/LoadingModuleConfig.h"
#include "framework/profile/User.h"

#include "engine/core/TypeRegistry.h"

#include <gtest/gtest.h>

#include <functional>
#include <typeindex>
#include <vector>

namespace {

/// A configured asset installer, with or without an order.
struct ConfiguredAsset : engine::AssetInstaller {
    void InstallBindings(engine::DiContainer&) override {}
};
// Its order of -75 must place it between the two loader configs, while the plain asset, which has
// no order, comes after both.
struct OrderedAsset : ConfiguredAsset, framework::IOrder {
    std::int32_t Order() const override { return -75; }
};

/// The demo content's configs installer is the game's, a layer above: a stand-in of its name reads the file.
struct GameConfigsInstaller : framework::ConfigsInstaller {};
// Registration happens while this constant is initialized, before the tests run, so the type can
// be created by name when the content is read.
const auto kGameConfigsInstaller =
    engine::TypeRegistration<GameConfigsInstaller>("GameInstaller").Base<framework::ConfigsInstaller>();

class BootstrapTest : public testing::Test {
protected:
    // The handlers take only a context, so the demo content is not passed to them; it is set up as
    // a system of the engine.
    BootstrapTest() { engine.AddSystem(std::make_shared<engine::AssetDatabase>(BLOCKBOUT_CONTENT_DIR)); }

    // Lists the dynamic types of the items, because typeid of a dereferenced polymorphic object
    // gives the real class and not T. Items must not be null: typeid would throw.
    template <typename T>
    static std::vector<std::type_index> TypesOf(const std::vector<std::shared_ptr<T>>& items) {
        std::vector<std::type_index> types;
        for (const auto& item : items) {
            types.emplace_back(typeid(*item));
        }
        return types;
    }

    engine::Engine engine;
};

TEST_F(BootstrapTest, TheHandlersPutTheCoreFirstAndSortTheAssetInstallersWhicheverRunsFirst) {
    using Handler = void (*)(engine::ProjectContext&);
    // Both call orders must give the same lists, so neither handler may rely on the other having
    // run before it.
    const std::vector<std::pair<Handler, Handler>> orders{
        {&framework::CoreLoadingInstaller::OnPreInstallProjectContext,
         &framework::LoaderConfigs::OnPreInstallProjectContext},
        {&framework::LoaderConfigs::OnPreInstallProjectContext,
         &framework::CoreLoadingInstaller::OnPreInstallProjectContext}};
    for (const auto& [first, second] : orders) {
        engine::ProjectContext context;
        // The asset without an order goes in first, so the expected list can only come about by
        // sorting and not by keeping the order of insertion.
        context.AssetInstallers().push_back(std::make_shared<ConfiguredAsset>());
        context.AssetInstallers().push_back(std::make_shared<OrderedAsset>());
        first(context);
        second(context);
        // The core installer comes first even when the other handler runs before the one that
        // registers the core.
        EXPECT_EQ(TypesOf(context.Installers()),
                  (std::vector<std::type_index>{typeid(framework::CoreInstaller),
                                                typeid(framework::CoreLoadingInstaller)}));
        EXPECT_EQ(TypesOf(context.AssetInstallers()),
                  (std::vector<std::type_index>{typeid(framework::CoreLoaderConfigs), typeid(OrderedAsset),
                                                typeid(framework::LoaderConfigs), typeid(ConfiguredAsset),
                                                typeid(GameConfigsInstaller)}));
    }
}

TEST_F(BootstrapTest, TheDemoContentInstallsTheStartUpServicesAndGatesPerPlatform) {
    struct Case {
        engine::DeviceKind kind;
        // The orders of the gates expected on this platform, ascending: one gate on Android, and a
        // second, at -90, on iPhone.
        std::vector<std::int32_t> gateOrders;
    };
    for (const Case& c :
         {Case{engine::DeviceKind::Android, {-100}}, Case{engine::DeviceKind::IPhone, {-100, -90}}}) {
        engine::ProjectContext context;
        engine::PlatformSettings settings;
        settings.deviceKind = c.kind;
        // The platform is built from the case's settings, and so the device kind reaches the
        // installers that choose the gates.
        context.Installers().push_back(std::make_shared<framework::EngineServicesInstaller>(
            std::make_shared<engine::Platform>(settings), std::make_shared<engine::WebClient>()));
        framework::CoreLoadingInstaller::ProjectContextRegistration(context);
        framework::LoaderConfigs::ProjectContextRegistration(context);
        // Installs once both registrations have filled the lists.
        context.Install();
        engine::DiContainer& container = context.Container();

        EXPECT_NE(container.TryResolve<framework::IWaitersController>(), nullptr);
        EXPECT_NE(container.TryResolve<framework::CoreLoaderConfigs>(), nullptr);
        EXPECT_NE(container.TryResolve<framework::LoaderConfigs>(), nullptr);
        EXPECT_NE(std::dynamic_pointer_cast<framework::ModulesAppSubLoader>(
                      container.TryResolve<framework::IAppSubLoader>()),
                  nullptr);
        // Exactly one sub-loader reaches the controller, and the check above shows that the bound
        // one is the modules loader.
        EXPECT_EQ(container.Resolve<framework::AppSubLoadersController>()->AppSubLoaders().size(), 1u);
        // Every consumer gets the proxies around the core bindings.
        EXPECT_NE(std::dynamic_pointer_cast<framework::QuarnAdsProxy>(container.Resolve<framework::IAds>()),
                  nullptr);
        EXPECT_NE(std::dynamic_pointer_cast<framework::QuarnAnalyticsProxy>(
                      container.Resolve<framework::IAnalytics>()),
                  nullptr);
        std::vector<std::int32_t> orders;
        for (const auto& gate : container.ResolveAll<framework::IWaiter>()) {
            orders.push_back(gate->Order());
        }
        // Sorted because the order in which the container returns the gates is not what is checked
        // here.
        std::sort(orders.begin(), orders.end());
        EXPECT_EQ(orders, c.gateOrders);
        // The cases share one engine, so each context is disposed before the next one is built.
        context.Dispose();
    }
}

/// Config assets of two modules, and an installer that notes what the container held when it ran.
struct FirstModuleConfig : engine::ConfigAsset {};
struct SecondModuleConfig : engine::ConfigAsset {};
const auto regFirstModuleConfig = engine::TypeRegistration<FirstModuleConfig>("FirstModuleConfig");
const auto regSecondModuleConfig = engine::TypeRegistration<SecondModuleConfig>("SecondModuleConfig");
struct NotingInstaller : framework::ScriptableModuleInstaller {
    NotingInstaller(std::string name, std::vector<std::string>& notes)
        : name(std::move(name)), notes(notes) {}
    // Runs the base installation first, then writes down which bindings exist at that moment. With
    // both configs bound and no user yet, the installer "one" notes "one first second".
    void InstallBindings(engine::DiContainer& container) override {
        ScriptableModuleInstaller::InstallBindings(container);
        notes.push_back(name + (container.HasBinding<FirstModuleConfig>() ? " first" : "") +
                        (container.HasBinding<SecondModuleConfig>() ? " second" : "") +
                        (container.HasBinding<framework::User>() ? " meta" : ""));
    }
    std::string name;
    // A reference to the test's own vector, which must outlive the installer.
    std::vector<std::string>& notes;
};

TEST_F(BootstrapTest, EveryModuleConfigIsBoundBeforeAnyModuleInstallerAndBothBeforeTheMetaCore) {
    std::vector<std::string> notes;
    auto loaderConfigs = std::make_shared<framework::LoaderConfigs>();
    for (int i = 0; i < 2; ++i) {
        auto config = std::make_shared<framework::LoadingModuleConfig>();
        // The first branch is converted by hand because pointers to the two config types have no
        // common type; the second branch then converts to match it.
        config->Configs().push_back(
            i == 0 ? std::shared_ptr<engine::ConfigAsset>(std::make_shared<FirstModuleConfig>())
                   : std::make_shared<SecondModuleConfig>());
        config->SetInstaller(std::make_shared<NotingInstaller>(i == 0 ? "one" : "two", notes));
        loaderConfigs->Configs().push_back(config);
    }
    auto container = engine::DiContainer::Create("app");
    loaderConfigs->InstallBindings(*container);
    // Module "one" owns only the first config yet already sees the second. Were modules installed
    // one at a time, its note would be "one first". Neither note ends in " meta", so the user
    // binding comes later, as the next check confirms.
    EXPECT_EQ(notes, (std::vector<std::string>{"one first second", "two first second"}));
    EXPECT_TRUE(container->HasBinding<framework::User>()) << "the meta core installed after them";
}

/// Model kinds for the auto-bind list.
struct AbstractModel : framework::IAutoBindDataModel {
    virtual void Kind() = 0;
};
struct ConcreteModel : AbstractModel {
    void Kind() override {}
};

TEST(AutoBindDataModelsTest, AbstractModelsAreSkippedConcreteOnesBoundInListOrder) {
    // Static so that the lambdas below can use it without capturing. It would keep its content if
    // the test were repeated in one process, hence the clear.
    static std::vector<std::string> bound;
    bound.clear();
    // Each binder leaves a mark when it runs, so skipping the abstract model shows as a missing
    // "abstract" and not merely as a missing binding.
    const std::vector<framework::AutoBindDataModels::Entry> entries{
        framework::AutoBindDataModels::Of<AbstractModel>(
            [](engine::DiContainer&) { bound.push_back("abstract"); }),
        framework::AutoBindDataModels::Of<ConcreteModel>([](engine::DiContainer& container) {
            bound.push_back("concrete");
            container.Bind<ConcreteModel>().AsSingle();
        })};
    auto container = engine::DiContainer::Create("test");
    framework::AutoBindDataModels::BindAll(*container, entries);
    EXPECT_EQ(bound, std::vector<std::string>{"concrete"});
    EXPECT_TRUE(container->HasBinding<ConcreteModel>());
}

/// A manager of which one lives at a time.
class AudioManagerStandIn : public framework::RootSingletonManager<AudioManagerStandIn> {};

TEST(RootSingletonManagerTest, ASecondOneDestroysItselfAndTheFirstIsNamedAfterItsType) {
    engine::Engine engine;
    engine::GameObject* parent = engine::GameObject::Create("Managers");
    // Starts as a child, so that the null parent checked below shows the manager moved its object
    // to the root.
    engine::GameObject* first = engine::GameObject::Create("first", &parent->GetTransform());
    first->AddComponent<AudioManagerStandIn>();
    engine::GameObject* second = engine::GameObject::Create("second");
    second->AddComponent<AudioManagerStandIn>();
    // A handle can be asked after the object is gone, where the raw pointer would dangle. It turns
    // false once the frame below has removed the second object.
    const engine::Handle<engine::GameObject> secondHandle(second);
    engine.Step();
    EXPECT_FALSE(secondHandle);
    EXPECT_EQ(first->GetTransform().Parent(), nullptr);
    // The first instance stays the registered one although the second was added later, and its
    // object is renamed from "first" to the type's name.
    EXPECT_EQ(AudioManagerStandIn::Instance(), first->GetComponent<AudioManagerStandIn>());
    EXPECT_EQ(first->Name(), "AudioManagerStandIn");
}

} // namespace
