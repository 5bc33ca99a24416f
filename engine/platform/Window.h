#pragma once

#include <functional>
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Event.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

class InputSystem;

/// How the window opens.
struct WindowSettings {
    std::string title = "Blockbout";
    int width = 540;
    int height = 960;
    bool vsync = true;
    bool resizable = true;
    bool hidden = false;
};

/// The SDL2 window with its OpenGL 3.3 core context. It turns the mouse into finger 0 and Escape into
/// the back key (screen positions in drawable pixels, origin bottom-left), and reports closing,
/// resizing, focus and minimising.
class Window {
public:
    /// Opens the window and makes its context current; null, with the reason in `error` (and the
    /// log), when there is no display or no OpenGL 3.3 core context.
    static std::unique_ptr<Window> Create(const WindowSettings& settings, std::string* error = nullptr);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Pointer and back-key events go to this input system (none: dropped).
    void SetInput(InputSystem* input) { m_input = input; }
    /// While the predicate says so, pointer events are kept from the input system (a debug overlay
    /// under the mouse).
    void SetPointerBlocker(std::function<bool()> blocked) { m_pointerBlocked = std::move(blocked); }

    /// Handles every pending event.
    void PollEvents();
    void SwapBuffers();
    /// False when the driver refuses the change.
    bool SetVsync(bool enabled);
    /// Whether swaps wait for the vertical blank (the driver took vsync on).
    bool VsyncActive() const { return m_vsyncActive; }
    bool IsQuitRequested() const { return m_quitRequested; }

    glm::ivec2 Size() const;
    /// The size in pixels the renderer draws (larger than Size on high-density screens).
    glm::ivec2 DrawableSize() const;

    SDL_Window* Native() const { return m_window; }
    void* GlContext() const { return m_context; }

    /// Raised with the new drawable size.
    Event<glm::ivec2> Resized;
    /// The user asked to close the window.
    Event<> CloseRequested;
    /// True when the window gains keyboard focus, false when it loses it.
    Event<bool> FocusChanged;
    /// True when the window is minimised, false when it is restored.
    Event<bool> PauseChanged;
    /// Every SDL event, before the window handles it (the debug console listens).
    Event<const SDL_Event&> RawEvent;

private:
    Window() = default;
    void Handle(const SDL_Event& event);
    glm::vec2 ToScreen(int x, int y) const;

    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    InputSystem* m_input = nullptr;
    std::function<bool()> m_pointerBlocked;
    bool m_quitRequested = false;
    bool m_pointerDown = false;
    bool m_vsyncActive = false;
};

} // namespace engine
