/*
 * Checks how dependencies reach objects through constructors and through Inject methods, and when
 * that happens during installation. Each consumer lists what it needs in ConstructorDeps or
 * InjectDeps, and the order of that list matches the parameters the container fills in. Queued
 * objects and non-lazy bindings wait for FinishInstall, but are handled at once after it. The
 * remaining tests cover conditional bindings, dependency cycles, and missing or ambiguous
 * bindings, mostly by reading the captured log.
 */
#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::AllOf;
using engine::Dep;
using engine::Deps;
using engine::DiContainer;
using engine::OptionalDep;

struct IAnalytics {
    virtual ~IAnalytics() = default;
    virtual std::string Name() const = 0;
};
struct AnalyticsDummy : IAnalytics {
    std::string Name() const override { return "dummy"; }
};
struct AnalyticsTest : IAnalytics {
    std::string Name() const override { return "test"; }
};
// Registered so that log messages can use the name 'IAnalytics', which the test for several
// matches expects.
const auto regAnalytics = engine::TypeRegistration<IAnalytics>("IAnalytics").AsInterface();

struct ISubLoader {
    virtual ~ISubLoader() = default;
};
struct SubLoader : ISubLoader {};

/// Constructor injection with an id, an optional and a list.
struct WaitersController {
    using ConstructorDeps = Deps<Dep<bool, "AutoStartWaiters">, OptionalDep<IAnalytics>, AllOf<ISubLoader>>;
    // The flag is dereferenced straight away, which relies on the container not calling the
    // constructor when a required dependency is missing. The optional analytics may be null, and
    // the list may be empty.
    WaitersController(std::shared_ptr<bool> autoStart, std::shared_ptr<IAnalytics> analytics,
                      std::vector<std::shared_ptr<ISubLoader>> loaders)
        : autoStart(*autoStart), analytics(std::move(analytics)), loaders(std::move(loaders)) {}
    bool autoStart;
    std::shared_ptr<IAnalytics> analytics;
    std::vector<std::shared_ptr<ISubLoader>> loaders;
};

/// Method injection: runtime arguments in the constructor, dependencies in Inject, run once.
struct Command {
    using InjectDeps = Deps<Dep<IAnalytics>, Dep<DiContainer>>;
    explicit Command(std::string name) : name(std::move(name)) {}
    void Inject(std::shared_ptr<IAnalytics> injectedAnalytics,
                std::shared_ptr<DiContainer> injectedContainer) {
        analytics = std::move(injectedAnalytics);
        container = std::move(injectedContainer);
        ++injections;
    }
    std::string name;
    std::shared_ptr<IAnalytics> analytics;
    std::shared_ptr<DiContainer> container;
    // Counts the calls, so that a second injection of the same object shows up.
    int injections = 0;
};

struct Consumer {
    using ConstructorDeps = Deps<Dep<IAnalytics>>;
    explicit Consumer(std::shared_ptr<IAnalytics> analytics) : analytics(std::move(analytics)) {}
    std::shared_ptr<IAnalytics> analytics;
};

TEST(InjectionTest, ConstructorTakesIdsOptionalsAndLists) {
    auto container = DiContainer::Create("Project");
    container->Bind<bool>().WithId("AutoStartWaiters").FromInstance(std::make_shared<bool>(false));
    container->Bind<ISubLoader>().To<SubLoader>().AsCached();
    // A repeat of the same binding is kept as a second entry, so the list below holds two loaders.
    container->Bind<ISubLoader>().To<SubLoader>().AsCached();
    container->Bind<WaitersController>().AsSingle();
    auto controller = container->Resolve<WaitersController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_FALSE(controller->autoStart);
    // Nothing is bound for the optional dependency, so it arrives as null and the controller is
    // still made.
    EXPECT_EQ(controller->analytics, nullptr);
    EXPECT_EQ(controller->loaders.size(), 2u);
}

TEST(InjectionTest, MissingRequiredDependencyNamesTheConsumerAndMakesNothing) {
    engine::LogCapture log;
    auto container = DiContainer::Create("Project");
    container->Bind<WaitersController>().AsSingle();
    EXPECT_EQ(container->Resolve<WaitersController>(), nullptr);
    // The flag is the first entry in the dependency list. The lookup failure is logged along with
    // a second message that the consumer could not be created.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no binding for 'bool' with id 'AutoStartWaiters'"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "cannot create"));
}

TEST(InjectionTest, InstantiatePassesArgumentsAndRunsTheInjectMethodOnce) {
    auto container = DiContainer::Create("Project");
    container->Bind<IAnalytics>().To<AnalyticsDummy>().AsSingle();
    // Command itself is not bound: Instantiate builds it from the given argument and then fills in
    // the rest through Inject.
    auto command = container->Instantiate<Command>(std::string("load"));
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->name, "load");
    EXPECT_EQ(command->analytics->Name(), "dummy");
    // The container supplies itself for this dependency without a binding.
    EXPECT_EQ(command->container, container);
    EXPECT_EQ(command->injections, 1);
}

TEST(InjectionTest, QueuedObjectsAreInjectedOnceWhenInstallingEnds) {
    auto container = DiContainer::Create("Project");
    auto command = std::make_shared<Command>("queued");
    container->QueueForInject(command);
    // Queued twice on purpose; the object must still be injected once.
    container->QueueForInject(command);
    // Bound after the objects were queued. This works because injection waits for FinishInstall,
    // so install order does not matter to queued objects.
    container->Bind<IAnalytics>().To<AnalyticsDummy>().AsSingle();
    EXPECT_EQ(command->injections, 0);
    container->FinishInstall();
    EXPECT_EQ(command->injections, 1);
    auto late = std::make_shared<Command>("late");
    // Installing has ended, so the object is injected right here instead of waiting.
    container->QueueForInject(late);
    EXPECT_EQ(late->injections, 1);
}

std::vector<std::string> events;
struct Eager {
    Eager() { events.push_back("eager"); }
};
struct Queued {
    using InjectDeps = Deps<>;
    void Inject() { events.push_back("queued"); }
};

TEST(InjectionTest, NonLazyBindingsAreMadeWhenInstallingEndsAfterTheQueue) {
    events.clear();
    auto container = DiContainer::Create("Project");
    // Bound before the object is queued, yet expected after it: FinishInstall works through the
    // queue first and then makes the non-lazy objects.
    container->Bind<Eager>().AsSingle().NonLazy();
    container->QueueForInject(std::make_shared<Queued>());
    EXPECT_TRUE(events.empty());
    container->FinishInstall();
    EXPECT_EQ(events, (std::vector<std::string>{"queued", "eager"}));
    container->Bind<Eager>().WithId("late").AsCached().NonLazy();
    // Two events came from FinishInstall; the third shows that a non-lazy binding added later is
    // made at once.
    EXPECT_EQ(events.size(), 3u);
}

TEST(InjectionTest, ConditionalBindingGoesOnlyToItsConsumer) {
    auto container = DiContainer::Create("Project");
    container->Bind<IAnalytics>().To<AnalyticsDummy>().AsSingle();
    // The condition makes this binding win for Consumer and keeps it out of other lookups, so a
    // direct resolve and the Command below both get the dummy without an ambiguity.
    container->Bind<IAnalytics>().To<AnalyticsTest>().AsSingle().WhenInjectedInto<Consumer>();
    container->Bind<Consumer>().AsTransient();
    EXPECT_EQ(container->Resolve<Consumer>()->analytics->Name(), "test");
    EXPECT_EQ(container->Resolve<IAnalytics>()->Name(), "dummy");
    auto command = container->Instantiate<Command>(std::string("plain"));
    EXPECT_EQ(command->analytics->Name(), "dummy");
}

// Declared ahead because A names B in its dependencies before B is defined.
struct B;
struct A {
    using ConstructorDeps = Deps<Dep<B>>;
    explicit A(std::shared_ptr<B>) {}
};
struct B {
    using ConstructorDeps = Deps<Dep<A>>;
    explicit B(std::shared_ptr<A>) {}
};

TEST(InjectionTest, CircularDependencyIsReportedWithTheChain) {
    engine::LogCapture log;
    auto container = DiContainer::Create("Project");
    container->Bind<A>().AsSingle();
    container->Bind<B>().AsSingle();
    // Each constructor needs the other object finished first, so neither can be made and the
    // resolve gives null.
    EXPECT_EQ(container->Resolve<A>(), nullptr);
    // These types are not registered, so the expected text is built from TypeName instead of a
    // fixed spelling.
    const std::string a = engine::TypeName<A>();
    const std::string b = engine::TypeName<B>();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "circular dependency: " + a + " -> " + b + " -> " + a));
}

/// Services that reach each other through their inject methods.
struct Hub;
struct Panel {
    using InjectDeps = Deps<Dep<Hub>>;
    void Inject(std::shared_ptr<Hub> injected) { hub = std::move(injected); }
    std::shared_ptr<Hub> hub;
};
struct Hub {
    using InjectDeps = Deps<Dep<Panel>>;
    void Inject(std::shared_ptr<Panel> injected) { panel = std::move(injected); }
    std::shared_ptr<Panel> panel;
};

TEST(InjectionTest, KeptObjectsMayInjectEachOtherButTransientOnesMayNot) {
    auto container = DiContainer::Create("Project");
    container->Bind<Hub>().AsSingle();
    container->Bind<Panel>().AsCached();
    auto hub = container->Resolve<Hub>();
    ASSERT_NE(hub->panel, nullptr);
    // The hub exists before its Inject runs, so the panel made for it can be given that same hub
    // instead of a second one.
    EXPECT_EQ(hub->panel->hub, hub);
    hub->panel->hub.reset(); // lets the test's objects go

    engine::LogCapture log;
    auto transient = DiContainer::Create("Scene");
    transient->Bind<Hub>().AsTransient();
    transient->Bind<Panel>().AsTransient();
    // Transient objects are not kept, so each Inject would ask for yet another new object without
    // end. The cycle is cut with an error, and the outer hub is still returned.
    EXPECT_NE(transient->Resolve<Hub>(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "circular dependency"));
}

TEST(InjectionTest, SeveralPlainMatchesAreReportedAndTheFirstIsUsed) {
    engine::LogCapture log;
    auto container = DiContainer::Create("Project");
    container->Bind<IAnalytics>().To<AnalyticsDummy>().AsCached();
    container->Bind<IAnalytics>().To<AnalyticsTest>().AsCached();
    // Two plain bindings match, and neither has an id or a condition to set it apart. The earlier
    // one wins, so the result is the dummy, and the log gives the number of matches.
    EXPECT_EQ(container->Resolve<IAnalytics>()->Name(), "dummy");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "2 bindings match 'IAnalytics'"));
}

} // namespace
