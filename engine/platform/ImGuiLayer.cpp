/*
 * Ties ImGui's global context to one window. Create starts the context, then the SDL and OpenGL
 * backends, and finally hooks into the window's raw events and pointer blocking. Draw runs a
 * complete ImGui frame around the callback. The layer keeps a reference to the window, so the
 * window must outlive it.
 */
#include "engine/platform/ImGuiLayer.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include "engine/log/Log.h"

namespace engine {

std::unique_ptr<ImGuiLayer> ImGuiLayer::Create(Window& window) {
    if (ImGui::GetCurrentContext() != nullptr) {
        Log::Error("ImGuiLayer::Create: an ImGui layer already exists");
        return nullptr;
    }
    std::unique_ptr<ImGuiLayer> layer(new ImGuiLayer(window));
    ImGui::CreateContext();
    // With no file name, ImGui neither loads nor saves window layout on disk.
    ImGui::GetIO().IniFilename = nullptr;
    if (!ImGui_ImplSDL2_InitForOpenGL(window.Native(), window.GlContext())) {
        Log::Error("ImGuiLayer::Create: the SDL2 backend does not start");
        ImGui::DestroyContext();
        return nullptr;
    }
    if (!ImGui_ImplOpenGL3_Init("#version 330 core")) {
        Log::Error("ImGuiLayer::Create: the OpenGL 3 backend does not start");
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext();
        return nullptr;
    }
    layer->m_eventHandler =
        window.RawEvent.Add([](const SDL_Event& event) { ImGui_ImplSDL2_ProcessEvent(&event); });
    ImGuiLayer* raw = layer.get();
    // The blocker holds a bare pointer to the layer, which is why the destructor clears it.
    window.SetPointerBlocker([raw] { return raw->WantsMouse(); });
    return layer;
}

ImGuiLayer::~ImGuiLayer() {
    // The window is unhooked first, so no event reaches ImGui once its backends are gone; the
    // context goes last because both backends use it.
    m_window.RawEvent.Remove(m_eventHandler);
    m_window.SetPointerBlocker(nullptr);
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

void ImGuiLayer::Draw() {
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    if (m_draw) {
        m_draw();
    }
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

bool ImGuiLayer::WantsMouse() const {
    return ImGui::GetIO().WantCaptureMouse;
}

} // namespace engine
