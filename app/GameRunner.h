#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/CommandLine.h"
#include "app/Script.h"
#include "engine/core/Handle.h"

namespace framework {
class StartupOutcome;
}

namespace ui {
class UIManager;
}

namespace engine {
class AssetDatabase;
class EventSystem;
class FontLibrary;
class SpriteRegistry;
class UiPassBuilder;
class DebugConsole;
class DebugOptionContainer;
class ImGuiLayer;
class Engine;
class InputSystem;
class KeyValueStore;
class Platform;
class RenderBackend;
class WebClient;
class Window;
} // namespace engine

namespace app {

/// Owns one run of the game: the engine and its services, the window or the headless
/// stand-in, and the loop; it is also what a script drives.
class GameRunner : public ScriptHost {
public:
    explicit GameRunner(Options options);
    ~GameRunner() override;

    /// Sets everything up and loads the start scene; false (with a message) when it cannot.
    bool Start(std::string& error);
    /// Runs until the window closes, the frame count is reached or the script ends; the exit code. A
    /// start-up that ended in an error (no main module will be shown) gives 1 with the reason, and
    /// ends a headless run at once; a run that ends before start-up is done is not an error.
    int Run();

    engine::Engine& Engine() { return *m_engine; }
    /// The console that --debug enables; disabled (and empty) otherwise.
    const std::shared_ptr<engine::DebugConsole>& DebugConsole() const { return m_debugConsole; }
    bool HasWindow() const { return m_window != nullptr; }

    void RunFrames(int frames) override;
    float FrameSeconds() const override;
    bool FindTapPoint(const std::string& name, glm::vec2& point) override;
    bool FindHandlePoint(const std::string& name, glm::vec2& point, std::string& error) override;
    void PointerDown(glm::vec2 point) override;
    void PointerMove(glm::vec2 point) override;
    void PointerUp(glm::vec2 point) override;
    void BackKey() override;
    bool Screenshot(const std::string& path, std::string& error) override;
    std::vector<std::string> CurrentStates() const override;
    std::vector<std::string> ShownPanels() const override;
    std::string PanelAddress(const std::string& panelId) const override;
    std::vector<std::string> ReadyButtons() const override;
    std::vector<std::string> TextsAt(const std::string& path) const override;
    bool PressDebugButton(const std::string& label, std::string& error) override;
    std::string Dump() const override;
    std::vector<std::string> ShownModules() const;
    /// Per shown panel, "id: name, name" of the buttons a tap can press now.
    std::vector<std::string> ShownButtons() const;

private:
    void RenderFrame();
    void SetUpDebugConsole();
    void SetUpUi();
    bool QuitRequested() const;
    bool StartupFailed() const;
    /// Reads and parses the --script file; false with the reason when it cannot.
    bool LoadScript(std::string& error);
    glm::vec2 ToScreen(glm::vec2 windowPoint) const;
    /// Per shown panel (in the managers' order), its id and the names of the buttons a tap presses now.
    std::vector<std::pair<std::string, std::vector<std::string>>> ReadyButtonsByPanel() const;
    /// The UI framework's panel manager while its object is active, else none.
    std::vector<const ui::UIManager*> PanelManagers() const;

    Options m_options;
    std::unique_ptr<engine::Engine> m_engine;
    std::unique_ptr<engine::Window> m_window;
    std::unique_ptr<engine::RenderBackend> m_renderer;
    std::unique_ptr<engine::InputSystem> m_input;
    std::shared_ptr<engine::Platform> m_platform;
    std::shared_ptr<engine::KeyValueStore> m_store;
    std::shared_ptr<engine::WebClient> m_web;
    std::shared_ptr<engine::AssetDatabase> m_assets;
    std::shared_ptr<engine::DebugConsole> m_debugConsole;
    std::shared_ptr<engine::DebugOptionContainer> m_engineOptions;
    std::unique_ptr<engine::ImGuiLayer> m_imgui;
    std::unique_ptr<engine::EventSystem> m_eventSystem;
    std::unique_ptr<engine::FontLibrary> m_fonts;
    std::unique_ptr<engine::SpriteRegistry> m_sprites;
    std::unique_ptr<engine::UiPassBuilder> m_uiPasses;
    std::shared_ptr<framework::StartupOutcome> m_startupOutcome;
    std::vector<ScriptCommand> m_script;
    glm::ivec2 m_screen{540, 960};
    bool m_pendingScreenshot = false;
    std::string m_screenshotPath;
    std::string m_screenshotError;
    int m_framesRun = 0;
    mutable engine::Handle<ui::UIManager> m_panelManager;
};

} // namespace app
