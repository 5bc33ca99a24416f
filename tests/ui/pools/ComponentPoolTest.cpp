/*
 * Checks pools that clone a prototype on demand and hand returned instances out again. Rent takes
 * a returned instance if one is still alive and otherwise creates a new one, and CreatedCount
 * tells which of the two happened. The pools differ in the component type they rent, but the tests
 * expect the same behaviour from them.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "ui/pools/ImagePool.h"
#include "ui/pools/TransformPool.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

class ComponentPoolTest : public ::testing::Test {
protected:
    ComponentPoolTest() {
        engine::Log::SetConsoleEnabled(false);
        m_parent = engine::GameObject::Create<engine::RectTransform>("Coins");
        m_proto = engine::GameObject::Create<engine::RectTransform>("Coin", &m_parent->GetTransform());
        m_proto->AddComponent<engine::Image>()->SetSprite("builtin/circle", {64.0f, 64.0f});
        // The prototype is inactive, so an active instance shows that Rent switches its copy on.
        m_proto->SetActive(false);
    }

    // Declared first, so the engine exists before the constructor body creates objects in it.
    engine::Engine m_engine;
    engine::GameObject* m_parent = nullptr;
    engine::GameObject* m_proto = nullptr;
};

TEST_F(ComponentPoolTest, ReturnedInstancesAreReusedBeforeNewOnesAreMade) {
    ImagePool pool;
    pool.m_proto = m_proto->GetComponent<engine::Image>();
    engine::Image* first = pool.Rent();
    engine::Image* second = pool.Rent();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_TRUE(first->GetGameObject().ActiveSelf());
    EXPECT_EQ(first->GetTransform().Parent(), &m_parent->GetTransform());
    EXPECT_EQ(first->Sprite(), "builtin/circle");
    pool.Return(first);
    pool.Return(first); // a second return is ignored
    EXPECT_FALSE(first->GetGameObject().ActiveSelf());
    EXPECT_EQ(pool.Rent(), first);
    // The double return left one free entry, already rented again above. This Rent must create the
    // third instance instead of giving out the first twice.
    EXPECT_NE(pool.Rent(), first);
    EXPECT_EQ(pool.CreatedCount(), 3u);
}

TEST_F(ComponentPoolTest, AnInstanceDestroyedWhileReturnedIsSkipped) {
    TransformPool pool;
    pool.m_proto = &m_proto->GetTransform();
    engine::Transform* coin = pool.Rent();
    pool.Return(coin);
    // The pool still holds the returned coin when its object goes. Rent has to notice this and
    // create a second one.
    engine::Object::DestroyImmediate(&coin->GetGameObject());
    engine::Transform* next = pool.Rent();
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->GetGameObject().ActiveSelf());
    EXPECT_EQ(pool.CreatedCount(), 2u);
}

TEST_F(ComponentPoolTest, WithoutAPrototypeRentingLogsAndGivesNothing) {
    engine::LogCapture log;
    ImagePool pool;
    EXPECT_EQ(pool.Rent(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ComponentPool: Rent"));
}

} // namespace
} // namespace ui
