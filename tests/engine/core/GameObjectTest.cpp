/*
 * Builds small object trees in a live engine and checks component lookups, searches by name and
 * tag, creation through the type registry, exception logging, scene moves and registry events.
 * GameObject::Create takes no engine argument: it works on the current engine, which here is the
 * fixture's, so that engine has to exist before a test body creates anything. The pointers it
 * returns are owned by the engine, and tests end them through Object::Destroy, DestroyImmediate or
 * engine shutdown. The last test leaves the fixture out to see creation refused when no engine is
 * current.
 */
#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/FindObjects.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"

using namespace engine;

namespace {

// SpecialMarker derives from Marker, so a lookup for Marker has to return it too, while a lookup
// for SpecialMarker must pass over a plain Marker.
class Marker : public Behaviour {};
class SpecialMarker : public Marker {};
class NotAComponent {};

// These objects register the types during static initialisation, so looking them up by string
// works from the first test on. plainType declares no base, which makes it the non-component case.
const auto markerType = TypeRegistration<Marker>("TestMarker").Base<Behaviour>();
const auto specialType = TypeRegistration<SpecialMarker>("TestSpecialMarker").Base<Marker>();
const auto plainType = TypeRegistration<NotAComponent>("TestNotAComponent");

// Counts before it throws, so updates shows how often Update was entered although the call does
// not return normally.
class Thrower : public Behaviour {
public:
    int updates = 0;

protected:
    void Update() override {
        ++updates;
        throw std::runtime_error("boom");
    }
};

// Added after Thrower on the same object, it shows whether the frame reaches components that come
// behind a failing one.
class Counter : public Behaviour {
public:
    int updates = 0;

protected:
    void Update() override { ++updates; }
};

// Members are destroyed in reverse order: log goes before engine, so it does not see the engine's
// construction or shutdown.
class GameObjectTest : public ::testing::Test {
protected:
    Engine engine;
    LogCapture log;
};

/// Root A (Marker) with children B (inactive, SpecialMarker) and C (Marker), and D under C.
struct SmallTree {
    // The initialisers run in declaration order and use earlier members, so a must stay above b
    // and c, and c above d. Hierarchy order is depth first: A, B, C, D.
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B", &a->GetTransform());
    GameObject* c = GameObject::Create("C", &a->GetTransform());
    GameObject* d = GameObject::Create("D", &c->GetTransform());
    Marker* onA = a->AddComponent<Marker>();
    SpecialMarker* onB = b->AddComponent<SpecialMarker>();
    Marker* onC = c->AddComponent<Marker>();
    Marker* onD = d->AddComponent<Marker>();
    // Runs after the member initialisers, so B was still active when it received its component.
    SmallTree() { b->SetActive(false); }
};

TEST_F(GameObjectTest, HandlesReadNullOnceTheObjectIsDestroyed) {
    GameObject* object = GameObject::Create("Box");
    Marker* marker = object->AddComponent<Marker>();
    const Handle<GameObject> objectHandle(object);
    // Converting Handle<Marker> to Handle<Component> must keep tracking the same component, so
    // this one has to turn null as well.
    const Handle<Component> componentHandle = Handle<Marker>(marker);
    const std::weak_ptr<void> lifetime = object->Lifetime();

    Object::Destroy(object);
    EXPECT_EQ(objectHandle.Get(), object) << "a pending destroy still reads as the object";
    EXPECT_TRUE(object->IsDestroyPending());
    // The end of the frame carries out the pending destroy; until then the handle and pointer
    // still work.
    engine.Step();
    EXPECT_FALSE(objectHandle);
    EXPECT_TRUE(objectHandle == nullptr);
    EXPECT_FALSE(componentHandle);
    EXPECT_TRUE(lifetime.expired());
    EXPECT_FALSE(Handle<GameObject>());
}

TEST_F(GameObjectTest, LookupsFollowHierarchyOrderAndSkipInactiveUnlessAsked) {
    const SmallTree tree;
    EXPECT_EQ(tree.a->GetComponentsInChildren<Marker>(),
              (std::vector<Marker*>{tree.onA, tree.onC, tree.onD}));
    EXPECT_EQ(tree.a->GetComponentsInChildren<Marker>(true),
              (std::vector<Marker*>{tree.onA, tree.onB, tree.onC, tree.onD}));
    EXPECT_EQ(tree.a->GetComponentInChildren<SpecialMarker>(), nullptr);
    EXPECT_EQ(tree.a->GetComponentInChildren<SpecialMarker>(true), tree.onB);
    // The upward search starts at the object itself and then climbs: D, C, A.
    EXPECT_EQ(tree.d->GetComponentsInParent<Marker>(), (std::vector<Marker*>{tree.onD, tree.onC, tree.onA}));
    // B carries a SpecialMarker, which counts as a Marker, but B is inactive and gets skipped, so
    // the search climbs to A. Passing true lets B's own component win.
    EXPECT_EQ(tree.b->GetComponentInParent<Marker>(), tree.onA) << "B itself is inactive";
    EXPECT_EQ(tree.b->GetComponentInParent<Marker>(true), tree.onB);
    EXPECT_EQ(tree.onD->GetComponent<Transform>(), &tree.d->GetTransform());
}

TEST_F(GameObjectTest, FindsSearchLoadedObjectsInHierarchyOrder) {
    const SmallTree tree;
    // C is tagged before B although B comes first in the hierarchy. FindWithTag still gives C
    // because B is inactive, and the list of tagged objects holds 1 entry instead of 2 for the
    // same reason.
    tree.c->SetTag("Enemy");
    tree.b->SetTag("Enemy");
    EXPECT_EQ(FindObjectsOfType<Marker>(), (std::vector<Marker*>{tree.onA, tree.onC, tree.onD}));
    EXPECT_EQ(FindObjectOfType<SpecialMarker>(true), tree.onB);
    EXPECT_EQ(GameObject::Find("D"), tree.d);
    EXPECT_EQ(GameObject::Find("B"), nullptr) << "inactive objects are not found by name";
    EXPECT_EQ(GameObject::FindWithTag("Enemy"), tree.c);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Enemy").size(), 1u);
}

TEST_F(GameObjectTest, AddComponentByTypeInfoCreatesRegisteredComponents) {
    GameObject* object = GameObject::Create();
    const TypeInfo* special = TypeRegistry::Instance().Find("TestSpecialMarker");
    ASSERT_NE(special, nullptr);
    Component* added = object->AddComponent(*special);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(object->GetComponent<SpecialMarker>(), added);
    EXPECT_TRUE(added->IsActiveAndEnabled());
}

TEST_F(GameObjectTest, AddComponentByTypeInfoRefusesWhatIsNoCreatableComponent) {
    // Each row names a registered type that AddComponent must turn down, and a fragment of the
    // error it logs. The three reasons differ: no component at all, a second Transform, and a type
    // that cannot be instantiated.
    const struct {
        const char* type;
        const char* message;
    } cases[] = {
        {"TestNotAComponent", "not a component"},
        {"Transform", "exactly one Transform"},
        {"Behaviour", "cannot be created"},
    };
    GameObject* object = GameObject::Create("Holder");
    for (const auto& c : cases) {
        const TypeInfo* type = TypeRegistry::Instance().Find(c.type);
        // Stops the test before the null pointer would be dereferenced below.
        ASSERT_NE(type, nullptr) << c.type;
        EXPECT_EQ(object->AddComponent(*type), nullptr) << c.type;
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.message)) << c.type;
    }
    // The one component is the Transform each object is created with, so the refused calls left
    // nothing behind.
    EXPECT_EQ(object->ComponentCount(), 1u);
}

TEST_F(GameObjectTest, ExceptionInUpdateIsLoggedAndTheFrameGoesOn) {
    GameObject* object = GameObject::Create("Faulty");
    Thrower* thrower = object->AddComponent<Thrower>();
    Counter* counter = object->AddComponent<Counter>();
    // Over two frames Thrower throws twice and Counter still reaches 2. A component that was
    // switched off after its first exception would stop at 1.
    engine.Run(2);
    EXPECT_EQ(thrower->updates, 2);
    EXPECT_EQ(counter->updates, 2);
    EXPECT_EQ(log.Count(LogLevel::Exception), 2u);
    EXPECT_TRUE(log.Contains(LogLevel::Exception, "Update of 'Faulty': boom"));
}

TEST_F(GameObjectTest, DontDestroyOnLoadMakesARootOfTheKeptScene) {
    // New objects take this id, so both parent and child start in scene 3.
    engine.Objects().SetDefaultSceneId(3);
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", &parent->GetTransform());
    EXPECT_EQ(child->SceneId(), 3);
    // Moving the child also detaches it, which leaves Parent as the one root of scene 3.
    GameObject::DontDestroyOnLoad(*child);
    EXPECT_EQ(child->GetTransform().Parent(), nullptr);
    EXPECT_EQ(child->SceneId(), GameObject::kDontDestroyOnLoadScene);
    EXPECT_EQ(engine.Objects().RootObjects(3), std::vector<GameObject*>{parent});
}

TEST_F(GameObjectTest, RegistryEventsAnnounceCreationAndDestruction) {
    std::vector<std::string> seen;
    // The callbacks refer to seen, which dies before the fixture's engine, so the test destroys
    // all it created before it ends.
    engine.Objects().ObjectCreated.Add([&](GameObject& o) { seen.push_back("+" + o.Name()); });
    engine.Objects().ObjectDestroyed.Add([&](GameObject& o) { seen.push_back("-" + o.Name()); });
    GameObject* root = GameObject::Create("Root");
    GameObject::Create("Leaf", &root->GetTransform());
    Object::DestroyImmediate(root);
    // The registry announces a child's destruction before its parent's. Component callbacks run
    // the other way round, root first, as LifecycleTest shows.
    EXPECT_EQ(seen, (std::vector<std::string>{"+Root", "+Leaf", "-Leaf", "-Root"}));
}

TEST_F(GameObjectTest, ASecondEngineIsCurrentUntilItIsDestroyed) {
    {
        // The newer engine takes over as current; leaving the block destroys it and hands the role
        // back to the fixture's engine.
        const Engine inner;
        EXPECT_EQ(Engine::Current(), &inner);
    }
    EXPECT_EQ(Engine::Current(), &engine);
}

// Uses plain TEST because the fixture's engine would be current and creation would succeed.
TEST(GameObjectWithoutEngine, CreateIsRefusedWithALogLine) {
    const LogCapture log;
    ASSERT_EQ(Engine::Current(), nullptr);
    EXPECT_EQ(GameObject::Create("Orphan"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no engine is running"));
}

} // namespace
