/*
 * Feeds synthetic SDL events to a real window and checks what comes out as input, signals and
 * drawn pixels. The event tests first push events into SDL's queue, then call PollEvents, which
 * raises the window's signals and passes input on. Input state can be read only after BeginFrame
 * has opened the next frame, so that order matters. Each test opens its own window.
 */
#include "engine/platform/Window.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <algorithm>
#include <imgui.h>

#include "engine/input/InputSystem.h"
#include "engine/platform/ImGuiLayer.h"
#include "engine/render/gl/GlRenderer.h"

namespace {

/// A small window, skipped when the machine has no display or no OpenGL 3.3.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::WindowSettings settings;
        settings.width = 200;
        settings.height = 100;
        settings.vsync = false;
        std::string reason;
        m_window = engine::Window::Create(settings, &reason);
        if (!m_window) {
            // Skipping in SetUp keeps the test body from running, so the tests can use m_window
            // without a null check.
            GTEST_SKIP() << "no window: " << reason;
        }
        // Let the window system's own first events (mapping, focus, pointer entering) pass.
        SDL_Delay(50);
        // These events are polled before the input system is attached, so a real pointer or key
        // event from start-up does not reach m_input.
        m_window->PollEvents();
        m_window->SetInput(&m_input);
    }

    // SDL copies the event into its queue, so passing the address of the by-value parameter is
    // enough.
    void Push(SDL_Event event) {
        event.common.timestamp = SDL_GetTicks();
        SDL_PushEvent(&event);
    }

    void PushMouse(Uint32 type, int x, int y) {
        SDL_Event event{};
        event.type = type;
        // SDL_Event is a union: motion and button events lay out their fields differently, so only
        // the member that matches the type may be filled in.
        if (type == SDL_MOUSEMOTION) {
            event.motion.windowID = SDL_GetWindowID(m_window->Native());
            event.motion.x = x;
            event.motion.y = y;
        } else {
            event.button.windowID = SDL_GetWindowID(m_window->Native());
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = x;
            event.button.y = y;
        }
        Push(event);
    }

    // Declared before the window so that it is destroyed after it; the window is given a pointer
    // to this object.
    engine::InputSystem m_input;
    std::unique_ptr<engine::Window> m_window;
};

TEST_F(WindowTest, MouseIsFingerZeroWithTheOriginAtTheBottomLeft) {
    // SDL reports the mouse in window units, while the engine works in drawable pixels. The two
    // differ on high-density displays.
    const glm::vec2 scale = glm::vec2(m_window->DrawableSize()) / glm::vec2(m_window->Size());
    PushMouse(SDL_MOUSEMOTION, 5, 5); // no button held: no finger
    PushMouse(SDL_MOUSEBUTTONDOWN, 20, 30);
    m_window->PollEvents();
    m_input.BeginFrame(0.016f);
    ASSERT_TRUE(m_input.GetPointerDown(0));
    // SDL counts y downwards from the top and the engine upwards from the bottom. With a drawable
    // height of 100 and a scale of 1, y = 30 becomes 70.
    const float height = static_cast<float>(m_window->DrawableSize().y);
    // Where it went down (the real pointer may move it later in the frame).
    EXPECT_EQ(m_input.FindFinger(0)->startScreenPosition,
              glm::vec2(20.0f * scale.x, height - 30.0f * scale.y));

    PushMouse(SDL_MOUSEMOTION, 60, 30);
    PushMouse(SDL_MOUSEBUTTONUP, 60, 30);
    m_window->PollEvents();
    m_input.BeginFrame(0.016f);
    EXPECT_TRUE(m_input.GetPointerUp(0));
    EXPECT_EQ(m_input.PointerPosition(0).x, 60.0f * scale.x);
}

TEST_F(WindowTest, EscapeIsTheBackKeyAndClosingAsksToQuit) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    Push(key);
    int closes = 0;
    // The signal is raised inside PollEvents, so the handler has to be added before the poll. The
    // back key, in contrast, is read after BeginFrame.
    m_window->CloseRequested.Add([&] { ++closes; });
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    m_window->PollEvents();
    m_input.BeginFrame(0.016f);
    EXPECT_TRUE(m_input.BackPressed());
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(m_window->IsQuitRequested());
}

TEST_F(WindowTest, FocusAndMinimiseAreReported) {
    std::vector<bool> focus;
    std::vector<bool> paused;
    m_window->FocusChanged.Add([&](bool value) { focus.push_back(value); });
    m_window->PauseChanged.Add([&](bool value) { paused.push_back(value); });
    const Uint8 kinds[] = {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED,
                           SDL_WINDOWEVENT_FOCUS_GAINED};
    for (Uint8 kind : kinds) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = kind;
        event.window.windowID = SDL_GetWindowID(m_window->Native());
        Push(event);
    }
    m_window->PollEvents();
    // The window system may add focus events of its own; ours arrive in order among them.
    const auto lost = std::find(focus.begin(), focus.end(), false);
    ASSERT_NE(lost, focus.end());
    // The search starts at the first loss, so it proves that focus came back after it and not
    // merely at some point.
    EXPECT_NE(std::find(lost, focus.end(), true), focus.end());
    // Pause changes are compared as a whole: minimising gives true, restoring gives false, and the
    // focus events add nothing.
    EXPECT_EQ(paused, (std::vector<bool>{true, false}));
}

TEST_F(WindowTest, ImGuiLayerDrawsItsCallbackOverTheFrame) {
    auto renderer = engine::GlRenderer::Create();
    ASSERT_TRUE(renderer);
    auto layer = engine::ImGuiLayer::Create(*m_window);
    ASSERT_TRUE(layer);
    int drawn = 0;
    layer->SetDrawCallback([&] {
        ++drawn;
        ImGui::SetNextWindowPos({0, 0});
        // The debug window fills the 200 by 100 window of the fixture, so the pixel at the centre
        // is sure to lie inside it.
        ImGui::SetNextWindowSize({200, 100});
        ImGui::Begin("Debug");
        ImGui::Text("console");
        ImGui::End();
    });
    engine::RenderFrame frame;
    frame.screenClear = engine::Color::Black;
    const glm::ivec2 size = m_window->DrawableSize();
    renderer->Render(frame, size);
    // The layer draws after the renderer, or the frame's clear would wipe it out. Pixels are read
    // before the swap, because the back buffer's content is undefined afterwards.
    layer->Draw();
    const auto image = renderer->ReadPixels();
    m_window->SwapBuffers();
    ASSERT_TRUE(image);
    EXPECT_EQ(drawn, 1);
    // ImGui's window background covers the black clear.
    const engine::Color32 pixel = image->GetPixel(size.x / 2, size.y / 2);
    // The black clear alone would give a sum of 0, so any colour here comes from the overlay.
    EXPECT_GT(pixel.r + pixel.g + pixel.b, 0);
    EXPECT_EQ(engine::ImGuiLayer::Create(*m_window), nullptr); // one at a time
}

} // namespace
