/*
 * Runs a DiContainer and its kernel through install, initialization, frame updates and disposal,
 * and checks the order in which bound services are called. Each service appends a line to one
 * shared journal, so a test compares a whole sequence at once and clears the journal between
 * phases. The services are registered by namespace-scope objects, which are built before a test
 * body runs.
 */
#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/di/Lifecycle.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::DiContainer;

// Outlives the single test, so each test clears it before acting; lines left from an earlier test
// would break the exact comparisons.
std::vector<std::string> journal;

/// Records each lifecycle call under its name.
template <char Name>
struct Service : engine::IInitializable,
                 engine::ITickable,
                 engine::ILateTickable,
                 engine::IFixedTickable,
                 engine::IDisposable {
    void Initialize() override { journal.push_back(std::string("init ") + Name); }
    void Tick() override { journal.push_back(std::string("tick ") + Name); }
    void LateTick() override { journal.push_back(std::string("late ") + Name); }
    void FixedTick() override { journal.push_back(std::string("fixed ") + Name); }
    void Dispose() override { journal.push_back(std::string("dispose ") + Name); }
};
using A = Service<'A'>;
using B = Service<'B'>;
using C = Service<'C'>;

/// Joins a registry on creation and leaves it first on teardown.
struct Registrator : engine::IDisposable {
    Registrator() { journal.push_back("register"); }
    void Dispose() override { journal.push_back("unregister"); }
};

// The `.template` keyword is needed because the type it is called on depends on T; without it `<`
// would parse as less-than.
template <typename T>
engine::TypeRegistration<T> RegisterService(const char* name) {
    return engine::TypeRegistration<T>(name)
        .template Interface<engine::IInitializable, engine::ITickable, engine::ILateTickable,
                            engine::IFixedTickable, engine::IDisposable>();
}
const auto regA = RegisterService<A>("A");
const auto regB = RegisterService<B>("B");
const auto regC = RegisterService<C>("C");
const auto regRegistrator =
    engine::TypeRegistration<Registrator>("Registrator").Interface<engine::IDisposable>();

// The orders are B -5, Registrator -1, C unset and A 10. C lands between -1 and 10, as an order of
// 0 would, and A gets its order from a separate call made after its binding.
TEST(KernelTest, LifecycleFollowsExecutionOrderThenBindingOrder) {
    journal.clear();
    auto container = DiContainer::Create("Scene");
    container->BindInterfacesTo<A>().AsSingle();
    container->BindInterfacesTo<B>().AsSingle().WithExecutionOrder(-5);
    container->BindInterfacesTo<C>().AsSingle();
    container->BindExecutionOrder<A>(10);
    container->BindInterfacesTo<Registrator>().AsSingle().WithExecutionOrder(-1);
    container->FinishInstall();
    // Registrator writes to the journal in its constructor, so an empty journal also proves that
    // installing creates no instance of it.
    EXPECT_TRUE(journal.empty());

    container->Kernel().Initialize();
    // "register" comes before "init B" although B has the lower order: construction precedes the
    // first Initialize call.
    EXPECT_EQ(journal, (std::vector<std::string>{"register", "init B", "init C", "init A"}));
    journal.clear();

    engine::Time time;
    container->Kernel().FixedUpdate(time);
    container->Kernel().Update(time);
    container->Kernel().LateUpdate(time);
    EXPECT_EQ(journal, (std::vector<std::string>{"fixed B", "fixed C", "fixed A", "tick B", "tick C",
                                                 "tick A", "late B", "late C", "late A"}));
    journal.clear();

    container->Dispose();
    // Disposal uses the same ascending order as initialization, not the reverse.
    EXPECT_EQ(journal, (std::vector<std::string>{"dispose B", "unregister", "dispose C", "dispose A"}));
    journal.clear();
    // A second Dispose and an update after disposal must reach no service.
    container->Dispose();
    container->Kernel().Update(time);
    EXPECT_TRUE(journal.empty());
}

TEST(KernelTest, ChildrenAreDisposedBeforeTheirParentAndInheritItsOrderTable) {
    journal.clear();
    auto project = DiContainer::Create("Project");
    // Set on the parent for a class that only the child binds. C therefore runs before B in the
    // scene, although B was bound first.
    project->BindExecutionOrder<C>(-3);
    project->BindInterfacesTo<A>().AsSingle();
    auto scene = project->CreateSubContainer("Scene");
    scene->BindInterfacesTo<B>().AsSingle();
    scene->BindInterfacesTo<C>().AsSingle();
    project->Kernel().Initialize();
    scene->Kernel().Initialize();
    EXPECT_EQ(journal, (std::vector<std::string>{"init A", "init C", "init B"}));
    journal.clear();
    // Only the parent is disposed here; the scene's services must still go, and go first.
    project->Dispose();
    EXPECT_EQ(journal, (std::vector<std::string>{"dispose C", "dispose B", "dispose A"}));
}

} // namespace
