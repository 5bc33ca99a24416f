/*
 * Checks how instances of object templates get their services from a DI container. The fixture
 * binds a Greeting in a scene container; tests then instantiate a template, or inject an object
 * tree that already exists, and look at the shared journal or the components' fields. Two things
 * decide the outcome: whether the container's install has finished, which settles if injection
 * comes before Awake, and whether the template's root has installers, which gives the instance a
 * container of its own.
 */
#include "engine/scene/TemplateInjection.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/di/Context.h"
#include "engine/log/Log.h"
#include "engine/scene/ContainerInjection.h"
#include "engine/scene/GameObjectContext.h"
#include "tests/engine/scene/ContextTestTypes.h"

namespace engine {
namespace {

using contexttest::Badge;
using contexttest::Greeter;
using contexttest::Greeting;
using contexttest::Journal;
using contexttest::Nickname;
using nlohmann::json;

/// A template whose root carries the components (each {"type", "fields"}).
std::shared_ptr<const ObjectTemplate> Template(const std::string& name, json components) {
    std::string error;
    auto made = ObjectTemplate::Read({{"root", {{"name", name}, {"components", std::move(components)}}}},
                                     "templates/" + name + ".json", error);
    // ASSERT_NE needs a function that returns void, so a failed read is only recorded here and the
    // null still goes back to the caller.
    EXPECT_NE(made, nullptr) << error;
    return made;
}

/// A root with its own installer and a component that needs both its own and the scene's services.
std::shared_ptr<const ObjectTemplate> BadgeTemplate() {
    // The word "own" in a journal line shows that the nickname came from the installer on the
    // instance's root.
    return Template("Badge",
                    {{{"type", "NicknameInstaller"}, {"fields", {{"m_text", "own"}}}}, {{"type", "Badge"}}});
}

class TemplateInjectionTest : public ::testing::Test {
protected:
    TemplateInjectionTest() {
        Log::SetConsoleEnabled(false);
        // The journal outlives a single test, so entries left by an earlier one are dropped here.
        Journal().Take();
        m_scene->Bind<Greeting>().FromInstance(std::make_shared<Greeting>(Greeting{"hi"}));
    }

    // Declared before the container, so it is constructed first and destroyed last.
    Engine m_engine;
    std::shared_ptr<DiContainer> m_scene = DiContainer::Create("Scene");
};

TEST_F(TemplateInjectionTest, ARootWithInstallersGetsAChildContainerPerInstance) {
    // With the install ended first, components are injected before they awake, so the journal
    // below already shows "hi".
    m_scene->FinishInstall();
    const auto badge = BadgeTemplate();
    GameObject* first = InstantiateTemplate(*m_scene, *badge, nullptr);
    GameObject* second = InstantiateTemplate(*m_scene, *badge, nullptr);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);

    EXPECT_EQ(Journal().Take(), "Awake badge:hi own Awake badge:hi own");
    // Held weakly, because a shared pointer here would keep the container alive and expired()
    // could not turn true below.
    const std::weak_ptr<DiContainer> own = first->GetComponent<GameObjectContext>()->ContainerPtr();
    ASSERT_FALSE(own.expired());
    EXPECT_EQ(own.lock()->Parent(), m_scene.get());
    EXPECT_NE(own.lock(), second->GetComponent<GameObjectContext>()->ContainerPtr());
    // The installer's binding stays in the child containers and does not reach the scene.
    EXPECT_FALSE(m_scene->HasBinding<Nickname>());

    Object::Destroy(first);
    // The check follows a whole engine step, so it does not demand that Destroy frees the
    // container at once.
    m_engine.Step();
    EXPECT_TRUE(own.expired());
}

TEST_F(TemplateInjectionTest, ARootWithoutInstallersIsInjectedFromTheGivenContainer) {
    GameObject* greeter =
        InstantiateTemplate(*m_scene, *Template("Plain", {{{"type", "WiredGreeter"}}}), nullptr);
    // Installing had not ended: the component waits in the queue, and awoke without its greeting.
    EXPECT_EQ(Journal().Take(), "Awake :");
    // Awake does not run again when the queue is served, so the greeting is read from the field
    // and not from the journal.
    m_scene->FinishInstall();
    EXPECT_EQ(greeter->GetComponent<Greeter>()->m_greeting, "hi");
    EXPECT_EQ(greeter->GetComponent<GameObjectContext>(), nullptr);
}

TEST_F(TemplateInjectionTest, FromComponentInNewTemplateMakesAnInjectedInstanceUnderTheContextsObject) {
    GameObject* holder = GameObject::Create("Holder");
    Context context("Scene");
    // Must come before Install, since the NonLazy binding below creates its instance during that
    // call.
    UseTemplatesUnder(context, holder->GetTransform());
    context.Container().Bind<Greeting>().FromInstance(std::make_shared<Greeting>(Greeting{"hey"}));
    context.Container().Bind<Badge>().FromComponentInNewTemplate(BadgeTemplate()).AsSingle().NonLazy();
    context.Install();

    // The badge awoke before the first Resolve, which is what NonLazy asks for.
    EXPECT_EQ(Journal().Take(), "Awake badge:hey own");
    const std::shared_ptr<Badge> badge = context.Container().Resolve<Badge>();
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->GetTransform().Parent(), &holder->GetTransform());
    EXPECT_EQ(badge->GetComponent<GameObjectContext>()->ContainerPtr()->Parent(), &context.Container());

    LogCapture log;
    // The badge template's root lacks this component. The failure shows at Resolve, and the
    // message uses the registered type name, not the C++ one.
    context.Container().Bind<Greeter>().FromComponentInNewTemplate(BadgeTemplate());
    EXPECT_EQ(context.Container().Resolve<Greeter>(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "the template 'Badge' has no WiredGreeter on its root"));
}

TEST_F(TemplateInjectionTest, AnExistingObjectIsInjectedWithItsWholeTree) {
    m_scene->FinishInstall();
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", &parent->GetTransform());
    // Inactive, to show that injection also reaches objects that are switched off.
    child->SetActive(false);
    auto* outer = parent->AddComponent<Greeter>();
    auto* inner = child->AddComponent<Greeter>();
    Journal().Take();

    InjectGameObject(*m_scene, *parent);
    EXPECT_EQ(outer->m_greeting, "hi");
    EXPECT_EQ(inner->m_greeting, "hi");
}

} // namespace
} // namespace engine
