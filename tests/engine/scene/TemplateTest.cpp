/*
 * Reads templates from JSON and checks the object trees made from them: names, hierarchy, poses,
 * references between components, and the order in which fields, callbacks and Awake happen. An
 * instance passes through fixed stages, with components created and filled first, then handed to
 * the onComponentCreated callback, and active ones woken last. Dependency injection hooks into
 * that callback. The Probe and Greeter components write to a shared journal, so its text shows the
 * order of events.
 */
#include "engine/scene/ObjectTemplate.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"
#include "engine/math/Rotation.h"
#include "engine/scene/ContainerInjection.h"
#include "tests/engine/scene/SceneTestTypes.h"

namespace engine {
namespace {

using scenetest::Journal;
using scenetest::Probe;

/// A root with a probe whose peer is on its child, an inactive second child, at a pose of its own.
const nlohmann::json kTemplate = nlohmann::json::parse(R"({"root": {
    "name": "Crate", "id": "crate",
    "transform": {"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2]},
    "components": [{"type": "Probe", "fields": {"m_label": "A", "m_peer": {"$ref": "lid"}}}],
    "children": [
        {"name": "Lid", "id": "lid", "transform": {"position": [0, 1, 0]},
         "components": [{"type": "Probe", "fields": {"m_label": "B", "m_peer": {"$ref": "crate"}}}]},
        {"name": "Hidden", "active": false, "components": [{"type": "Probe", "fields": {"m_label": "C"}}]}
    ]}})");

// Parses the same template for each test and starts it with an empty journal, as entries would
// otherwise carry over from the test before.
class TemplateTest : public ::testing::Test {
protected:
    TemplateTest() {
        Log::SetConsoleEnabled(false);
        std::string error;
        m_template = ObjectTemplate::Read(kTemplate, "crate.json", error);
        EXPECT_NE(m_template, nullptr) << error;
        Journal().Take();
    }

    // Declared ahead of the template, so the engine exists before the template is read and is
    // destroyed after it.
    Engine m_engine;
    std::shared_ptr<const ObjectTemplate> m_template;
};

// Compares each axis with a tolerance of 0.0001, since composed transforms carry rounding errors.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(TemplateTest, InstanceIsNamedAsACloneWithTheTemplateHierarchy) {
    GameObject* instance = m_template->Instantiate();
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->Name(), "Crate(Clone)");
    ASSERT_EQ(instance->GetTransform().ChildCount(), 2u);
    EXPECT_EQ(instance->GetTransform().GetChild(0)->Name(), "Lid");
    // Hidden still exists in the instance; only its own active flag is off.
    EXPECT_FALSE(instance->GetTransform().Find("Hidden")->GetGameObject().ActiveSelf());
    ExpectNear(instance->GetTransform().Position(), {1, 2, 3});
    ExpectNear(instance->GetTransform().LocalScale(), {2, 2, 2});
}

TEST_F(TemplateTest, AllFieldsAreFilledBeforeAwakeAndActiveObjectsWakeInHierarchyOrder) {
    m_template->Instantiate();
    // A wakes first yet already knows its peer B, which sits further down the tree, so references
    // are resolved before the first Awake. C is absent because its object is inactive.
    EXPECT_EQ(Journal().Take(), "A.Awake(peer B) A.OnEnable B.Awake(peer A) B.OnEnable");
}

TEST_F(TemplateTest, TheCallbackSeesEveryComponentBeforeAnyAwake) {
    InstantiateSettings settings;
    // Called for components of other types too, which the cast skips.
    settings.onComponentCreated = [](Component& component) {
        if (auto* probe = dynamic_cast<Probe*>(&component)) {
            Journal().Add("inject " + probe->m_label);
        }
    };
    m_template->Instantiate(settings);
    // C is seen by the callback although it does not wake, so injection also covers inactive
    // objects.
    EXPECT_EQ(Journal().Take(),
              "inject A inject B inject C A.Awake(peer B) A.OnEnable B.Awake(peer A) B.OnEnable");
}

/// Needs a name from the container before it wakes.
class Greeter : public Behaviour, public IInjectable {
public:
    using InjectDeps = Deps<Dep<std::string>>;
    // Receives what InjectDeps declares, in this case one string, and copies the text so the
    // component keeps no hold on the shared object.
    void Inject(std::shared_ptr<std::string> name) { m_name = *name; }
    // InjectDeclared is called from here because *this has the concrete type Greeter, through
    // which InjectDeps can be found; an IInjectable reference would hide it.
    void InjectDependencies(DiContainer& container) override { container.InjectDeclared(*this); }
    std::string m_name;

protected:
    void Awake() override { Journal().Add("Awake " + m_name); }
};
// Runs during static initialisation, before any test body, so the reader can find the type by the
// name "Greeter" used in the JSON.
const auto greeterType = TypeRegistration<Greeter>("Greeter").Base<Behaviour>().Interface<IInjectable>();

TEST_F(TemplateTest, AContainerInjectsTheComponentsThatAskForIt) {
    std::string error;
    // The root has neither a name nor an id, and the read still succeeds.
    const auto greeting =
        ObjectTemplate::Read({{"root", {{"components", {{{"type", "Greeter"}}}}}}}, "g.json", error);
    ASSERT_NE(greeting, nullptr) << error;
    auto container = DiContainer::Create("Scene");
    container->Bind<std::string>().FromInstance(std::make_shared<std::string>("Ann"));

    InstantiateSettings settings;
    // The name is filled in as the component is created, so Awake sees "Ann" even though
    // FinishInstall was not called on this container.
    settings.onComponentCreated = InjectFrom(container);
    greeting->Instantiate(settings);
    EXPECT_EQ(Journal().Take(), "Awake Ann");
}

TEST_F(TemplateTest, ReferencesPointAtTheObjectsOfTheirOwnInstance) {
    GameObject* first = m_template->Instantiate();
    GameObject* second = m_template->Instantiate();
    // With two instances alive, a reference that led to the template or to the other instance
    // would fail one of these comparisons.
    for (GameObject* instance : {first, second}) {
        Probe* lid = instance->GetTransform().Find("Lid")->GetComponent<Probe>();
        EXPECT_EQ(instance->GetComponent<Probe>()->m_peer.Get(), lid);
        EXPECT_EQ(lid->m_peer.Get(), instance->GetComponent<Probe>());
    }
}

TEST_F(TemplateTest, PoseUnderAParentIsLocalUnlessTheWorldPoseIsKept) {
    GameObject* parent = GameObject::Create("Parent");
    parent->GetTransform().SetPosition({10, 0, 0});
    parent->GetTransform().SetLocalScale({0.5f, 0.5f, 0.5f});

    GameObject* local = m_template->Instantiate(&parent->GetTransform());
    EXPECT_EQ(local->GetTransform().Parent(), &parent->GetTransform());
    ExpectNear(local->GetTransform().LocalPosition(), {1, 2, 3});
    // The parent's scale and position apply to the local pose: 10 + 0.5 * 1 = 10.5, 0.5 * 2 = 1
    // and 0.5 * 3 = 1.5.
    ExpectNear(local->GetTransform().Position(), {10.5f, 1, 1.5f});

    // Passing true keeps the template's pose in world space. Under a parent scaled by 0.5, a world
    // scale of 2 needs a local scale of 4.
    GameObject* world = m_template->Instantiate(&parent->GetTransform(), true);
    EXPECT_EQ(world->GetTransform().Parent(), &parent->GetTransform());
    ExpectNear(world->GetTransform().Position(), {1, 2, 3});
    ExpectNear(world->GetTransform().LossyScale(), {2, 2, 2});
}

TEST_F(TemplateTest, PositionAndRotationAreWorldValuesAndKeepTheLocalScale) {
    GameObject* parent = GameObject::Create("Parent");
    parent->GetTransform().SetPosition({0, 5, 0});
    parent->GetTransform().SetLocalScale({3, 3, 3});
    const glm::quat turn = Euler(0, 0, 45);

    // The given position and rotation replace those of the template and are not affected by the
    // parent's offset of 5 or scale of 3.
    GameObject* instance = m_template->Instantiate({4, 4, 4}, turn, &parent->GetTransform());
    EXPECT_EQ(instance->GetTransform().Parent(), &parent->GetTransform());
    ExpectNear(instance->GetTransform().Position(), {4, 4, 4});
    // Compared by angle because a quaternion and its negation stand for the same rotation.
    EXPECT_NEAR(Angle(instance->GetTransform().Rotation(), turn), 0.0f, 1e-2f);
    // Only the scale stays local: it remains 2, although the parent makes it 6 in the world.
    ExpectNear(instance->GetTransform().LocalScale(), {2, 2, 2});
}

TEST_F(TemplateTest, AnInactiveTemplateRootGivesAnInactiveInstanceThatHasNotAwoken) {
    // Works on a copy, as kTemplate is shared by the other tests.
    nlohmann::json inactive = kTemplate;
    inactive["root"]["active"] = false;
    std::string error;
    const auto sleeping = ObjectTemplate::Read(inactive, "sleeping.json", error);
    ASSERT_NE(sleeping, nullptr) << error;

    GameObject* instance = sleeping->Instantiate();
    EXPECT_FALSE(instance->ActiveSelf());
    EXPECT_EQ(Journal().Take(), "");
    instance->SetActive(true);
    // Waking late gives the same order and the same resolved peers as an instance that starts
    // active.
    EXPECT_EQ(Journal().Take(), "A.Awake(peer B) A.OnEnable B.Awake(peer A) B.OnEnable");
}

TEST_F(TemplateTest, RootPrototypeCarriesTheTemplateFields) {
    // The lookup asks for Probe's own type, so the result can be cast down without a check.
    const auto prototype = std::static_pointer_cast<Probe>(
        m_template->FindRootPrototype(*TypeRegistry::Instance().Find<Probe>()));
    ASSERT_NE(prototype, nullptr);
    EXPECT_EQ(prototype->m_label, "A");
    // The prototype belongs to no instance, so the "lid" reference has no object to point at and
    // stays empty.
    EXPECT_FALSE(prototype->m_peer);
}

} // namespace
} // namespace engine
