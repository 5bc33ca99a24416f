/*
 * Pins down the container's core rules: object lifetimes, ids, lookup through parents, ways of
 * making objects, and what is logged when a lookup fails. Most tests bind a small storage class
 * under one or both of its interfaces, resolve it again and compare addresses or Kind values to
 * see which object came back. Failing lookups are expected to give null and an error message,
 * which a log capture created beforehand collects. The type registrations at file scope run before
 * the tests and supply the interface lists and names that several of them rely on.
 */
#include "engine/di/DiContainer.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

namespace {

using engine::DiContainer;

struct IStorage {
    virtual ~IStorage() = default;
    virtual int Kind() const = 0;
};
struct IAds {
    virtual ~IAds() = default;
};
// Two polymorphic bases mean that the IStorage and IAds parts lie at different addresses in one
// object. This makes wrongly adjusted pointers visible in the tests below.
struct Storage : IStorage, IAds {
    int Kind() const override { return 1; }
};
struct OtherStorage : IStorage {
    int Kind() const override { return 2; }
};

const auto regStorageI = engine::TypeRegistration<IStorage>("IStorage").AsInterface();
const auto regAdsI = engine::TypeRegistration<IAds>("IAds").AsInterface();
// Lists the interfaces that BindInterfacesTo and its variants bind for this type, since C++ itself
// offers no list of base classes at run time.
const auto regStorage = engine::TypeRegistration<Storage>("Storage").Interface<IStorage, IAds>();

// Each row binds the same concrete type under two contracts. Resolving one contract twice shows
// sharing within a binding, and comparing it with the other contract shows sharing between
// bindings.
TEST(DiContainerTest, SingleIsSharedByConcreteTypeCachedPerBindingTransientEveryTime) {
    struct Case {
        const char* name;
        void (*bind)(DiContainer&);
        bool sameWithinBinding;
        bool sameAcrossContracts;
    };
    const Case cases[] = {
        {"single",
         [](DiContainer& c) {
             // Two separate bindings, but both name Storage as a single, so they are expected to
             // give one object.
             c.Bind<IStorage>().To<Storage>().AsSingle();
             c.Bind<IAds>().To<Storage>().AsSingle();
         },
         true, true},
        {"cached",
         [](DiContainer& c) {
             // Here each binding keeps its own object: repeated resolves match, while the two
             // contracts differ.
             c.Bind<IStorage>().To<Storage>().AsCached();
             c.Bind<IAds>().To<Storage>().AsCached();
         },
         true, false},
        {"transient",
         [](DiContainer& c) {
             c.Bind<IStorage>().To<Storage>().AsTransient();
             c.Bind<IAds>().To<Storage>();
         },
         false, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        auto container = DiContainer::Create("Project");
        test.bind(*container);
        auto first = container->Resolve<IStorage>();
        auto second = container->Resolve<IStorage>();
        auto ads = container->Resolve<IAds>();
        ASSERT_TRUE(first && second && ads);
        EXPECT_EQ(first == second, test.sameWithinBinding);
        // Both pointers are brought back to Storage before comparing, because the two interface
        // pointers of one object differ. The cast from IAds is dynamic, so a wrong type would give
        // null.
        EXPECT_EQ(static_cast<Storage*>(first.get()) == dynamic_cast<Storage*>(ads.get()),
                  test.sameAcrossContracts);
    }
}

TEST(DiContainerTest, CachedOverSeveralContractsIsOneObject) {
    auto container = DiContainer::Create("Project");
    // One binding with two contracts has one cached object, unlike the "cached" row above, where
    // two bindings made two.
    container->Bind<IStorage, IAds>().To<Storage>().AsCached();
    auto storage = container->Resolve<IStorage>();
    auto ads = container->Resolve<IAds>();
    EXPECT_EQ(static_cast<Storage*>(storage.get()), dynamic_cast<Storage*>(ads.get()));
}

TEST(DiContainerTest, SingleFromAnInstanceIsTheSingleOfItsConcreteType) {
    auto container = DiContainer::Create("Project");
    auto instance = std::make_shared<Storage>();
    // AsSingle registers the ready instance as the single of Storage, so the next binding finds it
    // instead of making another.
    container->Bind<Storage>().FromInstance(instance).AsSingle();
    container->Bind<IAds>().To<Storage>().AsSingle();
    EXPECT_EQ(container->Resolve<IAds>().get(), static_cast<IAds*>(instance.get()));
}

TEST(DiContainerTest, InterfacesComeFromTheTypeRegistryWithAdjustedPointers) {
    auto container = DiContainer::Create("Project");
    container->BindInterfacesAndSelfTo<Storage>().AsSingle();
    auto self = container->Resolve<Storage>();
    auto storage = container->Resolve<IStorage>();
    auto ads = container->Resolve<IAds>();
    ASSERT_TRUE(self && storage && ads);
    // The static casts give the correct address of each base part, so these checks fail if the
    // container hands out the object's start address for every interface.
    EXPECT_EQ(storage.get(), static_cast<IStorage*>(self.get()));
    EXPECT_EQ(ads.get(), static_cast<IAds*>(self.get()));

    auto interfacesOnly = DiContainer::Create("Other");
    interfacesOnly->BindInterfacesTo<Storage>().AsSingle();
    EXPECT_TRUE(interfacesOnly->HasBinding<IAds>());
    // Without "self" the concrete type stays unbound, although its interfaces can be resolved.
    EXPECT_FALSE(interfacesOnly->HasBinding<Storage>());
}

TEST(DiContainerTest, IdsSeparateBindingsOfOneType) {
    auto container = DiContainer::Create("Project");
    container->Bind<bool>().WithId("AutoStartWaiters").FromInstance(std::make_shared<bool>(false));
    container->Bind<bool>().FromInstance(std::make_shared<bool>(true));
    EXPECT_FALSE(*container->Resolve<bool>("AutoStartWaiters"));
    EXPECT_TRUE(*container->Resolve<bool>());
    // An unknown id does not fall back to the binding without an id.
    EXPECT_EQ(container->TryResolve<bool>("Other"), nullptr);
    // Unbinding by id must leave the binding without an id in place.
    EXPECT_TRUE(container->Unbind<bool>("AutoStartWaiters"));
    EXPECT_FALSE(container->HasBinding<bool>("AutoStartWaiters"));
    EXPECT_TRUE(container->HasBinding<bool>());
}

TEST(DiContainerTest, ResolveAllKeepsBindingOrderAndAddsParentsAfter) {
    auto project = DiContainer::Create("Project");
    project->Bind<IStorage>().To<OtherStorage>().AsCached();
    auto scene = project->CreateSubContainer("Scene");
    scene->Bind<IStorage>().To<Storage>().AsCached();
    scene->Bind<IStorage>().To<OtherStorage>().AsCached();
    std::vector<int> kinds;
    for (const auto& storage : scene->ResolveAll<IStorage>()) {
        kinds.push_back(storage->Kind());
    }
    // The scene's own bindings come first in the order they were bound, giving 1 and 2, and then
    // the project's OtherStorage adds the last 2.
    EXPECT_EQ(kinds, (std::vector<int>{1, 2, 2}));
    EXPECT_TRUE(project->ResolveAll<IAds>().empty());
}

TEST(DiContainerTest, ChildrenResolveThroughParentsAndNearestBindingWins) {
    auto project = DiContainer::Create("Project");
    project->Bind<IStorage>().To<Storage>().AsSingle();
    auto scene = project->CreateSubContainer("Scene");
    auto instance = scene->CreateSubContainer("Template");
    // The innermost container has no binding yet, so the request climbs two levels and gives the
    // project's own object.
    EXPECT_EQ(instance->Resolve<IStorage>(), project->Resolve<IStorage>());
    instance->Bind<IStorage>().To<OtherStorage>().AsSingle();
    EXPECT_EQ(instance->Resolve<IStorage>()->Kind(), 2);
    // The binding added to the child hides the parent's for that child alone; the scene in between
    // still gets kind 1.
    EXPECT_EQ(scene->Resolve<IStorage>()->Kind(), 1);
    EXPECT_EQ(instance->Parent(), scene.get());
}

TEST(DiContainerTest, MissingBindingNamesTypeIdAndContainerAndGivesNull) {
    engine::LogCapture log;
    auto container = DiContainer::Create("SceneContainer");
    EXPECT_EQ(container->Resolve<IStorage>("Main"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "DiContainer 'SceneContainer': no binding for 'IStorage' with id 'Main'"));
    // Clears the error logged above, so the count below covers TryResolve alone, which must stay
    // silent when nothing is bound.
    log.Clear();
    EXPECT_EQ(container->TryResolve<IStorage>(), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST(DiContainerTest, AbstractContractWithoutConcreteIsAnErrorNotACrash) {
    engine::LogCapture log;
    auto container = DiContainer::Create("Project");
    // Without To, the contract is also the type to create, and an interface cannot be created. The
    // problem shows up at resolve, not at bind.
    container->Bind<IStorage>().AsSingle();
    EXPECT_EQ(container->Resolve<IStorage>(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "cannot create abstract 'IStorage'"));
}

TEST(DiContainerTest, FromMethodAndFromFactoryMakeTheObject) {
    struct StorageFactory {
        // The factory needs no base class for this use, just a Create without arguments.
        std::shared_ptr<OtherStorage> Create() { return std::make_shared<OtherStorage>(); }
    };
    auto container = DiContainer::Create("Project");
    int calls = 0;
    container->Bind<IStorage>()
        .FromMethod([&calls](DiContainer&) {
            ++calls;
            return std::make_shared<Storage>();
        })
        .AsCached();
    // The cast is valid because the plain IStorage binding makes a Storage. The id "made" keeps
    // the OtherStorage binding out of that lookup.
    container->Bind<IAds>().To<Storage>().FromMethod(
        [](DiContainer& c) { return std::static_pointer_cast<Storage>(c.Resolve<IStorage>()); });
    container->Bind<IStorage>().WithId("made").FromFactory<StorageFactory>();
    EXPECT_EQ(container->Resolve<IStorage>()->Kind(), 1);
    EXPECT_EQ(container->Resolve<IStorage>("made")->Kind(), 2);
    EXPECT_NE(container->Resolve<IAds>(), nullptr);
    // The method ran for the first resolve; the IAds method then asked for IStorage again and got
    // the cached object, so the count stays at 1.
    EXPECT_EQ(calls, 1);
}

TEST(DiContainerTest, ObjectsKnownByRuntimeTypeBindUnderTheirRegisteredInterfaces) {
    const engine::TypeInfo* storageType = engine::TypeRegistry::Instance().Find("Storage");
    // The object is held as void, so its type is known just through the TypeInfo passed next to
    // it.
    std::shared_ptr<void> asset = storageType->Create();
    auto container = DiContainer::Create("Project");
    container->BindInterfacesAndSelfToInstance(*storageType, asset);
    EXPECT_EQ(container->Resolve<Storage>().get(), asset.get());
    // The void pointer must go back to Storage before it is converted to IAds. A direct cast would
    // skip the address adjustment for the second base.
    EXPECT_EQ(container->Resolve<IAds>().get(), static_cast<IAds*>(static_cast<Storage*>(asset.get())));
    EXPECT_EQ(container->ResolveType(typeid(IStorage)), container->Resolve<IStorage>());

    engine::LogCapture log;
    // The null entry is reported and skipped, while the valid contract before it is still bound.
    // Storage is not in the list, so it gets no binding under this id.
    container->BindInstance(*storageType, asset, {engine::TypeRegistry::Instance().Find<IAds>(), nullptr},
                            "only ads");
    EXPECT_TRUE(container->HasBinding<IAds>("only ads"));
    EXPECT_FALSE(container->HasBinding<Storage>("only ads"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "'Storage' is not a '(null)'; contract skipped"));
}

TEST(DiContainerTest, TemplateComponentsComeFromTheSceneLayersInstantiator) {
    auto project = DiContainer::Create("Project");
    std::vector<std::string> made;
    // Set on the project but used by a binding in the scene, so the instantiator is found through
    // the parent. The container passed in is the scene's, as the recorded text "Storage in Scene"
    // shows.
    project->SetTemplateInstantiator([&made](const std::shared_ptr<const engine::ObjectTemplate>&,
                                             std::type_index type,
                                             DiContainer& container) -> std::shared_ptr<void> {
        made.push_back(engine::TypeName(type) + " in " + container.Name());
        return std::make_shared<Storage>();
    });
    auto scene = project->CreateSubContainer("Scene");
    // The template itself is opaque here; any non-null handle stands for one.
    auto objectTemplate = std::shared_ptr<const engine::ObjectTemplate>(
        reinterpret_cast<const engine::ObjectTemplate*>(&made), [](const engine::ObjectTemplate*) {});
    scene->BindInterfacesAndSelfTo<Storage>().FromComponentInNewTemplate(objectTemplate).AsSingle().NonLazy();
    // Nothing has been resolved yet; the non-lazy binding makes its component here.
    scene->FinishInstall();
    EXPECT_EQ(made, (std::vector<std::string>{"Storage in Scene"}));
    EXPECT_NE(scene->Resolve<IAds>(), nullptr);

    engine::LogCapture log;
    // This container has no parent to borrow an instantiator from, so the resolve fails with an
    // error.
    auto lone = DiContainer::Create("Lone");
    lone->Bind<Storage>().FromComponentInNewTemplate(objectTemplate);
    EXPECT_EQ(lone->Resolve<Storage>(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no template instantiator is set"));
}

TEST(DiContainerTest, UnboundNonLazyBindingIsNotMade) {
    // Static because a member function of a local class cannot use the automatic variables of the
    // function around it.
    static int made = 0;
    struct Counted {
        Counted() { ++made; }
    };
    auto container = DiContainer::Create("Project");
    container->Bind<Counted>().AsSingle().NonLazy();
    // Removed between binding and FinishInstall, so the pending non-lazy creation must be dropped
    // too.
    container->Unbind<Counted>();
    container->FinishInstall();
    EXPECT_EQ(made, 0);
}

TEST(DiContainerTest, DisposedContainerResolvesNothingAndSaysWhy) {
    engine::LogCapture log;
    auto container = DiContainer::Create("Scene");
    container->Bind<IStorage>().To<Storage>().AsSingle();
    container->Dispose();
    // The binding existed before Dispose, so the message has to give the disposal as the reason
    // and not just a missing binding.
    EXPECT_EQ(container->Resolve<IStorage>(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "(the container is disposed)"));
}

} // namespace
