#pragma once

#include <functional>
#include <memory>

#include "engine/core/Event.h"
#include "engine/platform/Window.h"

namespace engine {

/// Dear ImGui over a window: feeds it the window's events, and each Draw runs one ImGui frame whose
/// contents a callback fills (the debug console), drawn over whatever the frame already shows.
class ImGuiLayer {
public:
    /// Null, with an error, when the backends do not start. One layer at a time.
    static std::unique_ptr<ImGuiLayer> Create(Window& window);
    ~ImGuiLayer();
    ImGuiLayer(const ImGuiLayer&) = delete;
    ImGuiLayer& operator=(const ImGuiLayer&) = delete;

    void SetDrawCallback(std::function<void()> draw) { m_draw = std::move(draw); }
    /// Begins a frame, runs the callback and draws the result into the bound framebuffer.
    void Draw();
    /// True while ImGui uses the mouse (the window then keeps it from the game).
    bool WantsMouse() const;

private:
    explicit ImGuiLayer(Window& window) : m_window(window) {}

    Window& m_window;
    std::function<void()> m_draw;
    EventHandlerId m_eventHandler = 0;
};

} // namespace engine
