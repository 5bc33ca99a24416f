/*
 * Opens an SDL window with an OpenGL context and turns SDL's event queue into input calls and the
 * window's own events. Create works in a fixed order: video subsystem, GL attributes, window,
 * context, version check, vsync. A failure on the way goes through Fail, and the half-built Window
 * is cleaned up by its destructor. After that, PollEvents drives everything: each event goes to
 * the RawEvent listeners and then to Handle, which keeps the pressed state of the one emulated
 * finger.
 */
#include "engine/platform/Window.h"

#include <SDL.h>

#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/render/gl/Gl.h"

namespace engine {
namespace {

// Callers build the reason from SDL_GetError before the half-made window is destroyed, so the text
// still describes the call that failed.
std::unique_ptr<Window> Fail(const std::string& reason, std::string* error) {
    Log::Warning("Window::Create: " + reason);
    if (error != nullptr) {
        *error = reason;
    }
    return nullptr;
}

} // namespace

std::unique_ptr<Window> Window::Create(const WindowSettings& settings, std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return Fail(std::string("no video device: ") + SDL_GetError(), error);
    }
    // The constructor is private, so std::make_unique cannot reach it. From here on the destructor
    // balances the SDL_InitSubSystem above, whichever return is taken.
    std::unique_ptr<Window> window(new Window());
    // SDL reads these attributes while creating the window and the context, so setting them any
    // later would have no effect on either.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= settings.resizable ? SDL_WINDOW_RESIZABLE : 0;
    flags |= settings.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    window->m_window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                        SDL_WINDOWPOS_CENTERED, settings.width, settings.height, flags);
    if (window->m_window == nullptr) {
        return Fail(std::string("cannot open a window: ") + SDL_GetError(), error);
    }
    window->m_context = SDL_GL_CreateContext(window->m_window);
    if (window->m_context == nullptr) {
        return Fail(std::string("no OpenGL 3.3 core context: ") + SDL_GetError(), error);
    }
    SDL_GL_MakeCurrent(window->m_window, window->m_context);
    GLint major = 0;
    GLint minor = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    // Version 3.3 becomes 33 and 4.1 becomes 41, while 3.2 gives 32 and is refused. A context too
    // old to know these two queries leaves both numbers at 0 and is refused too.
    if (major * 10 + minor < 33) {
        return Fail("the OpenGL context is " + std::to_string(major) + "." + std::to_string(minor) +
                        ", older than 3.3",
                    error);
    }
    // A refused vsync is only logged; the window still opens.
    window->SetVsync(settings.vsync);
    return window;
}

// Either pointer may be null when Create gave up early. The context goes before the window it was
// made for, and the video subsystem last.
Window::~Window() {
    if (m_context != nullptr) {
        SDL_GL_DeleteContext(m_context);
    }
    if (m_window != nullptr) {
        SDL_DestroyWindow(m_window);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::PollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        // Listeners run first, so whatever they change is already in effect when Handle asks the
        // pointer blocker about the same event.
        RawEvent.Invoke(event);
        Handle(event);
    }
}

void Window::Handle(const SDL_Event& event) {
    // An unset predicate counts as not blocked. Only a press looks at the result: a drag that
    // began unblocked keeps moving and is released normally, even if the blocker turns on halfway.
    const bool blocked = m_pointerBlocked && m_pointerBlocked();
    switch (event.type) {
    case SDL_QUIT:
        // The flag is never cleared, and nothing is torn down here: the window lives until its
        // owner destroys it.
        m_quitRequested = true;
        CloseRequested.Invoke();
        break;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            m_quitRequested = true;
            CloseRequested.Invoke();
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // The event itself carries the size in window units, so the pixel size is asked for
            // separately.
            Resized.Invoke(DrawableSize());
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            FocusChanged.Invoke(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            FocusChanged.Invoke(false);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            PauseChanged.Invoke(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
            PauseChanged.Invoke(false);
            break;
        default:
            break;
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT && m_input != nullptr && !blocked) {
            m_pointerDown = true;
            m_input->PointerDown(0, ToScreen(event.button.x, event.button.y));
        }
        break;
    case SDL_MOUSEMOTION:
        // A finger exists only while it touches; so does the mouse's.
        if (m_pointerDown && m_input != nullptr) {
            m_input->PointerMove(0, ToScreen(event.motion.x, event.motion.y));
        }
        break;
    case SDL_MOUSEBUTTONUP:
        // The release counts only after a press that was passed on, so the input system gets no
        // PointerUp for a press that was blocked.
        if (event.button.button == SDL_BUTTON_LEFT && m_pointerDown && m_input != nullptr) {
            m_pointerDown = false;
            m_input->PointerUp(0, ToScreen(event.button.x, event.button.y));
        }
        break;
    case SDL_KEYDOWN:
        // Holding Escape makes SDL send repeated key-downs; skipping them gives one BackKey per
        // press.
        if (event.key.keysym.sym == SDLK_ESCAPE && event.key.repeat == 0 && m_input != nullptr) {
            m_input->BackKey();
        }
        break;
    default:
        break;
    }
}

// SDL reports the mouse in window units. With a 540x960 window and a 1080x1920 drawable, both
// scales are 2, so the mouse at (100, 200) becomes (200, 1920 - 400) = (200, 1520). A window side
// of zero falls back to scale 1 instead of dividing by zero.
glm::vec2 Window::ToScreen(int x, int y) const {
    const glm::ivec2 size = Size();
    const glm::ivec2 drawable = DrawableSize();
    const float scaleX = size.x > 0 ? static_cast<float>(drawable.x) / static_cast<float>(size.x) : 1.0f;
    const float scaleY = size.y > 0 ? static_cast<float>(drawable.y) / static_cast<float>(size.y) : 1.0f;
    // SDL counts rows from the top; the game's screen from the bottom.
    return {static_cast<float>(x) * scaleX, static_cast<float>(drawable.y) - static_cast<float>(y) * scaleY};
}

void Window::SwapBuffers() {
    SDL_GL_SwapWindow(m_window);
}

bool Window::SetVsync(bool enabled) {
    if (SDL_GL_SetSwapInterval(enabled ? 1 : 0) != 0) {
        Log::Warning(std::string("Window::SetVsync: the driver refuses vsync ") +
                     (enabled ? "on: " : "off: ") + SDL_GetError());
        // m_vsyncActive keeps its earlier value, since the swap interval did not change.
        return false;
    }
    // The interval is read back because a driver may accept the call and still not wait. The
    // method then returns true while VsyncActive() stays false.
    m_vsyncActive = enabled && SDL_GL_GetSwapInterval() != 0;
    return true;
}

glm::ivec2 Window::Size() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(m_window, &width, &height);
    return {width, height};
}

glm::ivec2 Window::DrawableSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(m_window, &width, &height);
    return {width, height};
}

} // namespace engine
