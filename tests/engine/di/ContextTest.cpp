/*
 * Runs project and scene contexts from the outside and checks what they do during install and at
 * teardown. The installers, extra bindings and small services of the first test append to one
 * shared journal, so a single vector comparison proves the order of the install steps. The other
 * tests look at logged messages, at lookup through a parent container and at a weak pointer once
 * the context is gone. Lists, handlers and bindings are filled in before Install, except for the
 * project binding that the child scene reads later.
 */
#include "engine/di/DiContainer.h"
#include "engine/di/Lifecycle.h"
#include "engine/di/ProjectContext.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::DiContainer;

std::vector<std::string> journal;

/// Notes its name when it installs; every kind of installer the context runs.
template <typename Base>
struct NamedInstaller : Base {
    explicit NamedInstaller(std::string name) : name(std::move(name)) {}
    void InstallBindings(DiContainer&) override { journal.push_back(name); }
    std::string name;
};
using Plain = NamedInstaller<engine::Installer>;
using Asset = NamedInstaller<engine::AssetInstaller>;
using Component = NamedInstaller<engine::ComponentInstaller>;

/// The context hands templates to its runner untouched; any non-null one stands for a template here.
std::shared_ptr<const engine::ObjectTemplate> OpaqueTemplate() {
    // A static gives an address that stays valid and non-null, and the deleter does nothing
    // because this storage is not on the heap. The pointer is passed around here but never read
    // through.
    static int stand;
    return {reinterpret_cast<const engine::ObjectTemplate*>(&stand), [](const engine::ObjectTemplate*) {}};
}

// An empty dependency list still marks the type as having an inject method, which is then called
// without arguments.
struct Queued {
    using InjectDeps = engine::Deps<>;
    void Inject() { journal.push_back("inject"); }
};
struct Eager {
    Eager() { journal.push_back("non-lazy"); }
};
struct Starter : engine::IInitializable {
    void Initialize() override { journal.push_back("initialize"); }
};

TEST(ContextTest, PreInstallHandlersEditTheListsThenEveryKindInstallsInOrder) {
    journal.clear();
    engine::ProjectContext context;
    context.Installers().push_back(std::make_shared<Plain>("configured plain"));
    context.AssetInstallers().push_back(std::make_shared<Asset>("configured asset"));
    context.ComponentInstallers().push_back(std::make_shared<Component>("component"));
    context.TemplateInstallers().push_back(OpaqueTemplate());
    context.AddPreInstallHandler([](engine::ProjectContext& project) {
        auto& plain = project.Installers();
        // Both inserts go to the front, so the later one leads: "core" ends up before "core
        // loading", and both before "configured plain".
        plain.insert(plain.begin(), std::make_shared<Plain>("core loading"));
        plain.insert(plain.begin(), std::make_shared<Plain>("core"));
    });
    context.AddPreInstallHandler([](engine::ProjectContext& project) {
        auto& assets = project.AssetInstallers();
        assets.insert(assets.begin(), std::make_shared<Asset>("loader configs"));
    });
    context.SetTemplateInstallerRunner([](const std::shared_ptr<const engine::ObjectTemplate>&,
                                          DiContainer&) { journal.push_back("template"); });
    context.AddExtraBindings([](DiContainer& container) {
        journal.push_back("extra");
        container.QueueForInject(std::make_shared<Queued>());
        container.Bind<Eager>().AsSingle().NonLazy();
        container.Bind<engine::IInitializable>().To<Starter>().AsSingle();
    });
    context.Install();
    // The queued object is registered inside the extra bindings, yet its Inject runs after them,
    // followed by the non-lazy object and last by Initialize.
    EXPECT_EQ(journal, (std::vector<std::string>{"core", "core loading", "configured plain", "loader configs",
                                                 "configured asset", "component", "template", "extra",
                                                 "inject", "non-lazy", "initialize"}));
    EXPECT_TRUE(context.IsInstalled());
}

TEST(ContextTest, ChildContextResolvesThroughItsParentAndMissingRunnerIsReported) {
    engine::LogCapture log;
    engine::ProjectContext project;
    project.Install();
    project.Container().Bind<std::string>().FromInstance(std::make_shared<std::string>("app-wide"));
    engine::Context scene("Scene", project.ContainerPtr());
    scene.TemplateInstallers().push_back(OpaqueTemplate());
    scene.Install();
    EXPECT_EQ(*scene.Container().Resolve<std::string>(), "app-wide");
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "Context 'Scene': no template installer runner is set"));
    // A repeated Install is expected to log a warning.
    scene.Install();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Context 'Scene': already installed"));
}

/// A service holding its own container, as panels and managers do.
struct ContainerHolder {
    using ConstructorDeps = engine::Deps<engine::Dep<DiContainer>>;
    explicit ContainerHolder(std::shared_ptr<DiContainer> container) : container(std::move(container)) {}
    std::shared_ptr<DiContainer> container;
};

// The container keeps the single and the single holds the container, a cycle that reference
// counting alone cannot free. The weak pointer expires only if teardown of the context breaks that
// cycle.
TEST(ContextTest, TeardownReleasesServicesThatHoldTheirContainer) {
    std::weak_ptr<DiContainer> weak;
    {
        engine::ProjectContext context;
        context.Container().Bind<ContainerHolder>().AsSingle().NonLazy();
        context.Install();
        weak = context.ContainerPtr();
        EXPECT_EQ(context.Container().Resolve<ContainerHolder>()->container, weak.lock());
    }
    EXPECT_TRUE(weak.expired());
}

} // namespace
