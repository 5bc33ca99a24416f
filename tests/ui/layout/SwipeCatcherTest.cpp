/*
 * Checks which pointer swipes a catcher passes on, judged by where they start and end and by
 * whether the catcher is enabled. The fixture gives the catcher an input system through a
 * container and counts its swipe events. Swipe feeds that input system directly, frame by frame,
 * without stepping the engine.
 */
#include "ui/layout/SwipeCatcher.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

/// A catcher on an overlay canvas covering x 0..200, y 50..150 of the screen.
class SwipeCatcherTest : public ::testing::Test {
protected:
    SwipeCatcherTest() {
        engine::Log::SetConsoleEnabled(false);
        auto container = engine::DiContainer::Create("swipes");
        container->Bind<engine::InputSystem>().FromInstance(m_input);
        engine::GameObject* area = engine::GameObject::Create<engine::RectTransform>("Area");
        auto& rect = static_cast<engine::RectTransform&>(area->GetTransform());
        rect.SetSizeDelta({200.0f, 100.0f});
        rect.SetPosition({100.0f, 100.0f, 0.0f});
        // The object stays inactive while the catcher is added and injected, so the catcher does
        // not become active before it has its input system.
        area->SetActive(false);
        m_catcher = area->AddComponent<SwipeCatcher>();
        m_catcher->InjectDependencies(*container);
        area->SetActive(true);
        m_catcher->EventFingerSwipe.Add([this](const engine::Finger&) { ++swipes; });
    }

    void Swipe(glm::vec2 from, glm::vec2 to) {
        m_input->PointerDown(0, from);
        // Press, move and release each get a frame of their own, so the input system sees a
        // gesture that lasts over time and not three events at once.
        m_input->BeginFrame(0.05f);
        m_input->PointerMove(0, to);
        m_input->BeginFrame(0.05f);
        m_input->PointerUp(0, to);
        m_input->BeginFrame(0.05f);
        m_input->BeginFrame(0.05f);
    }

    engine::Engine m_engine;
    std::shared_ptr<engine::InputSystem> m_input = std::make_shared<engine::InputSystem>();
    SwipeCatcher* m_catcher = nullptr;
    int swipes = 0;
};

TEST_F(SwipeCatcherTest, OnlySwipesThatStartAndEndStrictlyInsideTheRectPassOn) {
    struct Case {
        glm::vec2 from;
        glm::vec2 to;
        int swipes;
    };
    // The rejected cases start left of the rect, end above it at y 300, and start exactly on its
    // edge at x 0, which does not count as inside.
    for (const Case& c :
         {Case{{20.0f, 100.0f}, {180.0f, 100.0f}, 1}, Case{{-50.0f, 100.0f}, {180.0f, 100.0f}, 0},
          Case{{20.0f, 100.0f}, {20.0f, 300.0f}, 0}, Case{{0.0f, 100.0f}, {180.0f, 100.0f}, 0},
          Case{{100.0f, 60.0f}, {100.0f, 140.0f}, 1}}) {
        swipes = 0;
        Swipe(c.from, c.to);
        EXPECT_EQ(swipes, c.swipes) << c.from.x << "," << c.from.y << " -> " << c.to.x << "," << c.to.y;
    }
}

TEST_F(SwipeCatcherTest, ADisabledCatcherHearsNothing) {
    m_catcher->SetEnabled(false);
    Swipe({20.0f, 100.0f}, {180.0f, 100.0f});
    EXPECT_EQ(swipes, 0);
    m_catcher->SetEnabled(true);
    Swipe({20.0f, 100.0f}, {180.0f, 100.0f});
    // The same swipe now counts once, so the one made while disabled was dropped and not kept for
    // later.
    EXPECT_EQ(swipes, 1);
}

} // namespace
} // namespace ui
