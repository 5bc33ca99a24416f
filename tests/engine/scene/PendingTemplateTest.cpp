/*
 * Tests bindings whose object comes from a template that may still be loading. A content folder,
 * an asset database and an engine are set up so that a load finishes when the engine steps, not
 * when it is requested. The badge template needs a greeting from the context and a nickname from
 * its own installer, so its journal line shows that both were injected before Awake. The tests
 * cover loads that finish late, finished early, fail, or outlast their container.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/di/Context.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObjectContext.h"
#include "engine/scene/TemplateAssetLoader.h"
#include "engine/scene/TemplateInjection.h"
#include "tests/engine/assets/ContentFixture.h"
#include "tests/engine/scene/ContextTestTypes.h"

namespace engine {
namespace {

using contexttest::Badge;
using contexttest::Greeting;
using contexttest::Journal;
using testing::ContentFixture;

/// A badge template that loads from content, and a context that makes templates under a holder.
class PendingTemplateTest : public ::testing::Test {
protected:
    PendingTemplateTest() {
        Log::SetConsoleEnabled(false);
        // The journal is shared by the whole process, so entries left by earlier tests are
        // discarded first.
        Journal().Take();
        m_content.Catalog({ContentFixture::Entry("Templates/badge", "Template", "templates/badge.json")});
        // The installer on the root supplies the nickname "own" for this instance. No greeting is
        // bound here, so it has to come from the context.
        m_content.WriteJson(
            "templates/badge.json",
            {{"root",
              {{"name", "Badge"},
               {"components",
                {{{"type", "NicknameInstaller"}, {"fields", {{"m_text", "own"}}}}, {{"type", "Badge"}}}}}}});
        m_database = std::make_shared<AssetDatabase>(m_content.Dir());
        m_database->RegisterLoader(std::string(TemplateAssetLoader::Type),
                                   std::make_shared<TemplateAssetLoader>());
        // Registered with the engine so that stepping it moves pending loads forward.
        m_engine.AddSystem(*m_database);
        UseTemplatesUnder(m_context, m_holder->GetTransform());
        m_context.Container().Bind<Greeting>().FromInstance(std::make_shared<Greeting>(Greeting{"hey"}));
    }
    // The database must leave the engine while both still exist. Members are destroyed in reverse
    // order, so the fixture's pointer to it goes before the engine does.
    ~PendingTemplateTest() override { m_engine.RemoveSystem(*m_database); }

    ContentFixture m_content;
    Engine m_engine;
    std::shared_ptr<AssetDatabase> m_database;
    // Created through a member initializer, so it has to stay below the engine, which must exist
    // first.
    GameObject* m_holder = GameObject::Create("Holder");
    Context m_context{"Project"};
};

TEST_F(PendingTemplateTest, ANonLazyBindingIsMadeWhenItsTemplateHasLoaded) {
    AssetHandle<ObjectTemplate> load = m_database->LoadAssetAsync<ObjectTemplate>("Templates/badge");
    m_context.Container()
        .Bind<Badge>()
        .FromComponentInNewTemplate(PendingTemplateOf(load))
        .AsCached()
        .NonLazy();
    m_context.Install();
    // Installing has ended but the template is still loading: nothing is made, and asking says why.
    EXPECT_EQ(Journal().Take(), "");
    EXPECT_TRUE(m_context.Container().HasBinding<Badge>());
    {
        LogCapture log;
        // Asking too early gives null and an error naming the template; it neither waits for the
        // load nor drops the binding.
        EXPECT_EQ(m_context.Container().Resolve<Badge>(), nullptr);
        EXPECT_TRUE(
            log.Contains(LogLevel::Error, "comes from the template 'Templates/badge', which has not loaded"));
    }

    m_engine.Step();
    // "hey" comes from the context's greeting and "own" from the template's installer. The binding
    // is non-lazy, so the badge exists before anyone resolves it.
    EXPECT_EQ(Journal().Take(), "Awake badge:hey own");
    const std::shared_ptr<Badge> badge = m_context.Container().Resolve<Badge>();
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->GetTransform().Parent(), &m_holder->GetTransform());
    EXPECT_EQ(m_context.Container().Resolve<Badge>(), badge) << "cached";

    // A template loaded already is made as soon as installing ends.
    Context later("Later");
    UseTemplatesUnder(later, m_holder->GetTransform());
    later.Container().Bind<Greeting>().FromInstance(std::make_shared<Greeting>(Greeting{"yo"}));
    later.Container().Bind<Badge>().FromComponentInNewTemplate(PendingTemplateOf(load)).AsCached().NonLazy();
    EXPECT_EQ(Journal().Take(), "");
    later.Install();
    EXPECT_EQ(Journal().Take(), "Awake badge:yo own");
    load.Release();
}

TEST_F(PendingTemplateTest, AFailedLoadOrAContainerGoneFirstMakesNothing) {
    LogCapture log;
    // The catalog has no entry under this key, so the load cannot produce a template.
    AssetHandle<ObjectTemplate> missing = m_database->LoadAssetAsync<ObjectTemplate>("Templates/none");
    m_context.Container()
        .Bind<Badge>()
        .FromComponentInNewTemplate(PendingTemplateOf(missing))
        .AsCached()
        .NonLazy();
    m_context.Install();

    AssetHandle<ObjectTemplate> load = m_database->LoadAssetAsync<ObjectTemplate>("Templates/badge");
    {
        Context shortLived("Short");
        UseTemplatesUnder(shortLived, m_holder->GetTransform());
        shortLived.Container().Bind<Badge>().FromComponentInNewTemplate(PendingTemplateOf(load)).NonLazy();
        shortLived.Install();
        // Disposed while the load is still pending, so the template arrives after its container
        // has gone.
        shortLived.Dispose();
    }
    // One step was enough to load and make the badge in the test above, so an empty journal now
    // means that nothing was made, not that it is still to come.
    m_engine.Step();
    EXPECT_EQ(Journal().Take(), "");
    EXPECT_EQ(m_holder->GetTransform().ChildCount(), 0u);
    load.Release();
}

} // namespace
} // namespace engine
