/*
 * Builds the running game from the parsed options, drives its frames and reports how the run
 * ended. Start must succeed before Run: it makes the clock, engine, input, store, window or null
 * renderer, UI, assets and services in the order they depend on each other, then sets the first
 * scene going. The engine calls back through two hooks set there, one feeding input and one
 * leading to RenderFrame. Run steps the engine from a script, for a number of frames or until
 * quit, and a script's commands come back into this class to act and read state. A null m_window
 * means headless throughout.
 */
#include "app/GameRunner.h"
#include "app/ContentLoaders.h"

#include <SDL.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "engine/anim/Animator.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/debug/DebugConsole.h"
#include "engine/debug/DebugOption.h"
#include "engine/debug/DebugOptionContainer.h"
#include "engine/di/DiContainer.h"
#include "engine/di/ProjectContext.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/platform/DebugConsoleWindow.h"
#include "engine/platform/DeviceKind.h"
#include "engine/platform/FrameLimiter.h"
#include "engine/platform/ImGuiLayer.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Window.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/render/UiPassBuilder.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/ProjectContextHolder.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/DataDirectory.h"
#include "engine/store/DeviceStore.h"
#include "engine/store/MemoryKeyValueStore.h"
#include "engine/text/FontLibrary.h"
#include "engine/time/ManualClock.h"
#include "engine/time/SteadyClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/web/WebClient.h"
#include "framework/bootstrap/ApplicationStart.h"
#include "framework/bootstrap/EngineServicesInstaller.h"
#include "framework/debug/DebugTools.h"
#include "framework/loading/StartupOutcome.h"
#include "framework/modules/BaseModule.h"
#include "game/cameras/CamerasManager.h"
#include "game/characters/Player.h"
#include "game/characters/handles/DummyController.h"
#include "game/characters/ik/IKController.h"
#include "publisher/setup/PublisherAppSetup.h"
#include "ui/manager/CoreUIConfig.h"
#include "ui/manager/Installer.h"
#include "ui/manager/UIManager.h"

namespace app {
namespace {

/// The built-in resource that marks a content root as the game's: its start-up pipeline reads it first.
constexpr const char* kStartupResource = "CoreLoaderConfigs";
/// A headless run with no end condition stops after this many frames.
constexpr int kDefaultHeadlessFrames = 300;
/// The built-in resource of the panel manager's template.
constexpr const char* kUiManagerResource = "UIManager";
/// Script waits and drags count frames of this length when the clock is real.
constexpr float kRealFrameSeconds = 1.0f / 60.0f;
/// Frames per second a window without vsync is held to when the platform names no target.
constexpr int kCappedFrameRate = 60;

// A variable that is set but empty counts as missing, so an empty DISPLAY gives a headless run
// unless WAYLAND_DISPLAY names a display.
bool DisplayPresent() {
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (display != nullptr && *display != '\0') || (wayland != nullptr && *wayland != '\0');
}

// Walks from the object up to its root and puts each parent's name in front: a Title under Panel
// under Canvas gives "Canvas/Panel/Title". TextsAt relies on the slash between names.
std::string ObjectPath(const engine::Transform& transform) {
    std::string path = transform.GetGameObject().Name();
    for (const engine::Transform* parent = transform.Parent(); parent != nullptr; parent = parent->Parent()) {
        path = parent->GetGameObject().Name() + "/" + path;
    }
    return path;
}

} // namespace

GameRunner::GameRunner(Options options) : m_options(std::move(options)) {}

GameRunner::~GameRunner() {
    // Objects go before the window and renderer they draw with.
    m_eventSystem.reset();
    m_engine.reset();
    // The layer was created from the window, so it goes while the window is still there.
    m_imgui.reset();
    m_renderer.reset();
    m_window.reset();
}

// Returns false with error filled at the first step that cannot go on; a missing data folder,
// window or panel template only logs and falls back. Run, RenderFrame and the script calls count
// on the members made here.
bool GameRunner::Start(std::string& error) {
    if (!m_options.logFile.empty() && !engine::Log::SetFile(m_options.logFile)) {
        error = "cannot write the log file " + m_options.logFile;
        return false;
    }
    if (!m_options.script.empty() && !LoadScript(error)) {
        return false;
    }
    if (m_options.seed) {
        engine::Random::InitState(*m_options.seed);
    }
    const bool windowed = !m_options.headless && DisplayPresent();
    std::unique_ptr<engine::Clock> clock;
    // Without a window, time advances by a fixed step each frame, 1/60 s unless --fixed-dt says
    // otherwise. Game time then stays even, however fast or slowly the machine gets through the
    // frames.
    if (m_options.fixedDt || !windowed) {
        clock = std::make_unique<engine::ManualClock>(m_options.fixedDt.value_or(kRealFrameSeconds));
    } else {
        clock = std::make_unique<engine::SteadyClock>();
    }
    m_engine = std::make_unique<engine::Engine>(std::move(clock));
    m_input = std::make_unique<engine::InputSystem>();

    const auto dataDir = engine::DataDirectory::Resolve(m_options.dataDir);
    if (dataDir) {
        m_store = engine::DeviceStore::Open(*dataDir);
    } else {
        engine::Log::Error("blockbout: no data directory; progress is not saved this session");
        m_store = std::make_unique<engine::MemoryKeyValueStore>();
    }
    engine::PlatformSettings platform;
    platform.deviceKind = engine::ParseDeviceKind(m_options.platform).value_or(engine::DeviceKind::Android);
    platform.dataDirectory = dataDir.value_or(std::filesystem::path());
    m_platform = std::make_shared<engine::Platform>(platform);

    if (windowed) {
        std::string windowError;
        m_window = engine::Window::Create({"Blockbout", m_options.width, m_options.height}, &windowError);
        if (m_window) {
            m_renderer = engine::GlRenderer::Create();
        }
        // The window and renderer come as a pair: if either fails, both are dropped. From here on
        // a non-null m_window therefore also means a GL renderer, and the other methods need to
        // test only m_window.
        if (!m_window || !m_renderer) {
            engine::Log::Warning("blockbout: no window (" + windowError + "); running headless");
            m_renderer.reset();
            m_window.reset();
        }
    }
    if (m_window) {
        m_window->SetInput(m_input.get());
        m_screen = m_window->DrawableSize();
    } else {
        m_renderer = std::make_unique<engine::NullRenderer>();
        m_screen = {m_options.width, m_options.height};
        // Nobody reads what the null renderer records here, so the frames skip the objects' draws.
        m_engine->System<engine::RenderSystem>().SetBuildsObjectDraws(false);
    }
    m_platform->SetScreenSize(m_screen.x, m_screen.y);

    // The console comes after the window because its ImGui layer is made from it, and the UI comes
    // before the assets because m_sprites is filled from them below.
    SetUpDebugConsole();
    SetUpUi();
    // Window events are polled first, then the input frame begins. The unscaled delta keeps input
    // timing independent of the time scale, which the debug console can change.
    m_engine->SetInputHook([this] {
        if (m_window) {
            m_window->PollEvents();
        }
        m_input->BeginFrame(m_engine->GetTime().UnscaledDeltaTime());
    });
    m_engine->SetRenderHook([this] { RenderFrame(); });

    const std::filesystem::path content = m_options.contentDir.empty()
                                              ? std::filesystem::path(BLOCKBOUT_DEFAULT_CONTENT_DIR)
                                              : std::filesystem::path(m_options.contentDir);
    if (!std::filesystem::is_directory(content)) {
        error = "no content folder at " + content.string();
        return false;
    }
    m_assets = std::make_shared<engine::AssetDatabase>(content);
    m_engine->AddSystem(m_assets);
    RegisterContentLoaders(*m_assets);
    // UI images name content sprites by address; those of the label load with the content.
    m_sprites->LoadLabel(*m_assets, "UiSprite");
    engine::SceneManager& scenes = engine::SceneManager::Install(*m_engine);
    scenes.SetAssetDatabase(m_assets);
    if (!scenes.LoadBuildList(content)) {
        error = "cannot read the scene list in " + content.string();
        return false;
    }
    if (scenes.SceneCountInBuildSettings() == 0) {
        error = "the scene list scenes/build.json in " + content.string() +
                " lists no scene; the start scene is build index 0";
        return false;
    }
    // The start scene's loader runs the start-up pipeline from the application-wide context.
    m_web = std::make_shared<engine::WebClient>();
    // Set before the start-up pipeline runs, so its first look at the network already gets the
    // override.
    if (m_options.offline) {
        m_web->SetReachabilityOverride(engine::NetworkReachability::NotReachable);
    }
    m_engine->AddSystem(m_web);
    // The installers and bindings are only queued here; they must be in place before
    // EnsureInstalled or ApplicationStart::Run below puts the context to use.
    auto& holder = m_engine->System<engine::ProjectContextHolder>();
    auto services = std::make_shared<framework::EngineServicesInstaller>(m_platform, m_web, m_store);
    services->SetAssets(m_assets);
    auto& audio = m_engine->System<engine::AudioSystem>();
    if (m_window) {
        audio.OpenDevice(true);
    }
    services->SetAudioMixer(audio.SharedMixer());
    services->SetDebugConsole(m_debugConsole, m_options.debug);
    holder.Project().Installers().push_back(std::move(services));
    // Touch input reaches UI components through the container; the runner owns it.
    holder.Project().AddExtraBindings([input = m_input.get()](engine::DiContainer& container) {
        // The empty deleter lets the container hold a shared pointer without owning the object:
        // m_input has its own owner in the runner, and an ordinary deleter would free it a second
        // time.
        container.Bind<engine::InputSystem>().FromInstance(
            std::shared_ptr<engine::InputSystem>(input, [](engine::InputSystem*) {}));
    });
    if (m_assets->Catalog().FindResource(kStartupResource) == nullptr) {
        // A content root without the game's start-up (the tech-art rigs, for one) opens its first scene as
        // it is, with the application's services but no start-up pipeline, UI framework or publisher side.
        holder.EnsureInstalled();
        // Watching starts before the load is requested, so the first scene is covered as well.
        // m_startupOutcome stays null on this path, which StartupFailed reads as no failure.
        holder.WatchScenes(scenes);
        scenes.LoadSceneAsync(0);
    } else {
        // The UI framework installs like a component installer on the application-wide context, with the
        // panel manager's template (its UI camera, layers root and start panels).
        auto uiManagerTemplate = m_assets->LoadResource<engine::ObjectTemplate>(kUiManagerResource);
        if (!uiManagerTemplate) {
            engine::Log::Error(
                std::string("blockbout: no template resource '") + kUiManagerResource +
                "' in the catalog; a bare panel manager without UI camera or start panels is made");
        }
        holder.Project().ComponentInstallers().push_back(std::make_shared<ui::Installer>(
            std::move(uiManagerTemplate), m_assets->LoadResource<ui::CoreUIConfig>("CoreUIConfig")));
        // The platform side does not exist on the desktop: a simulated one answers the publisher's calls.
        publisher::SimulatedPlatformSettings publisherSettings;
        publisherSettings.channel = m_options.channel;
        // Installed before ApplicationStart::Run, so the start-up finds the publisher side in
        // place. Raw pointers go in, which leaves ownership with the runner and the audio system.
        publisher::PublisherAppSetup::Install(
            *m_engine, publisherSettings,
            {m_platform.get(), m_input.get(), audio.SharedMixer().get(), m_store.get()});
        framework::ApplicationStart::Run(holder, scenes);
        m_startupOutcome = holder.Container().TryResolve<framework::StartupOutcome>();
    }
    // The framework's debug tools join the console once the first scene is there.
    auto firstLoad = std::make_shared<engine::EventHandlerId>(0);
    *firstLoad = scenes.sceneLoaded.Add([&scenes, &holder, firstLoad](engine::Scene, engine::LoadSceneMode) {
        // The handler takes itself off, so it serves the first load only. It cannot know its id
        // until Add has returned, hence the shared id: it starts at 0, is given the value Add
        // returns, and the captured pointer reads that same value here.
        scenes.sceneLoaded.Remove(*firstLoad);
        framework::DebugTools::AfterSceneLoad(holder.Container());
    });
    return true;
}

// The order matters: scene, UI, console overlay, screenshot, swap. The overlay is drawn last so it
// lies on top, and it shows in screenshots too. Without a window m_screen keeps the size from the
// options; with one it is read anew each frame to follow a resize.
void GameRunner::RenderFrame() {
    auto& renderSystem = m_engine->System<engine::RenderSystem>();
    if (m_window) {
        m_screen = m_window->DrawableSize();
        m_platform->SetScreenSize(m_screen.x, m_screen.y);
    }
    renderSystem.SetScreenSize(m_screen);
    engine::RenderFrame frame;
    renderSystem.BuildFrame(frame);
    m_uiPasses->AppendUi(frame, *m_fonts, *m_sprites);
    m_renderer->Render(frame, m_screen);
    if (m_imgui) {
        m_imgui->Draw();
    }
    // The picture is taken before the swap, after which the back buffer's contents are undefined.
    // Clearing the flag first makes it one attempt per request, whether or not the save works.
    if (m_pendingScreenshot) {
        m_pendingScreenshot = false;
        if (!m_renderer->SaveScreenshot(m_screenshotPath)) {
            m_screenshotError = m_window ? "cannot write " + m_screenshotPath
                                         : "a headless run has no pixels to save (run with a display)";
        }
    }
    if (m_window) {
        m_window->SwapBuffers();
    }
}

void GameRunner::SetUpUi() {
    m_fonts = std::make_unique<engine::FontLibrary>();
    m_fonts->AddDefaultFaces();
    m_sprites = std::make_unique<engine::SpriteRegistry>();
    m_uiPasses = std::make_unique<engine::UiPassBuilder>();
    m_eventSystem = std::make_unique<engine::EventSystem>(m_input.get());
    m_engine->System<engine::UiSystem>().BindPlatform(m_platform.get());
}

void GameRunner::SetUpDebugConsole() {
    // The console can edit progress, so it exists only when asked for.
    m_debugConsole = std::make_shared<engine::DebugConsole>(m_options.debug);
    // The console object is made in either case, with the flag as its enabled state, because Start
    // passes it to the services and PressDebugButton asks it. Only the engine options and the
    // console window are left out.
    if (!m_options.debug) {
        return;
    }
    m_engineOptions = std::make_shared<engine::DebugOptionContainer>();
    engine::Time& time = m_engine->GetTime();
    // The accessors refer to the engine's Time directly, so they show live values and may be
    // called only while m_engine exists.
    m_engineOptions->AddFloat(
        "Engine", "Time scale", [&time] { return time.TimeScale(); },
        [&time](float v) { time.SetTimeScale(v); });
    m_engineOptions->AddInt("Engine", "Frame", [&time] { return static_cast<int>(time.FrameCount()); });
    m_debugConsole->AddContainer(m_engineOptions);
    if (m_window) {
        m_imgui = engine::ImGuiLayer::Create(*m_window);
    }
    // A headless run has no layer, and Create may return none either. The console then has no
    // window, but PressDebugButton can still press its buttons for a script.
    if (m_imgui) {
        m_imgui->SetDrawCallback([this] { engine::DrawDebugConsoleWindow(*m_debugConsole); });
        m_window->SetPointerBlocker([this] { return m_imgui->WantsMouse(); });
    }
}

bool GameRunner::QuitRequested() const {
    return (m_window && m_window->IsQuitRequested()) || m_platform->IsQuitRequested();
}

// A null outcome, as when the content has no start-up pipeline, counts as not failed.
bool GameRunner::StartupFailed() const {
    return m_startupOutcome && m_startupOutcome->Failed();
}

bool GameRunner::LoadScript(std::string& error) {
    std::error_code ignored;
    // Some standard libraries open a folder as a file without complaint, so that case is caught
    // first. The error-code overload does not throw; a missing path gives false and fails at the
    // open below.
    if (std::filesystem::is_directory(m_options.script, ignored)) {
        error = "cannot read the script " + m_options.script + ": it is a folder";
        return false;
    }
    std::ifstream file(m_options.script, std::ios::binary);
    std::stringstream text;
    if (file) {
        text << file.rdbuf();
    }
    // The file stream is tested and not text: copying an empty file sets the fail bit on text,
    // since no character was inserted, and an empty script would then look unreadable.
    if (!file || file.bad()) {
        error = "cannot read the script " + m_options.script;
        return false;
    }
    const ScriptParseResult parsed = ParseScript(text.str(), m_options.script);
    if (!parsed.error.empty()) {
        error = parsed.error;
        return false;
    }
    m_script = parsed.commands;
    return true;
}

// The quit test comes before each step, so fewer frames than asked may run, even none. m_framesRun
// counts only those that did.
void GameRunner::RunFrames(int frames) {
    for (int i = 0; i < frames && !QuitRequested(); ++i) {
        m_engine->Step();
        ++m_framesRun;
    }
}

// With --fixed-dt 0.02 a second of script time is 50 frames of this length; without the option it
// is 60.
float GameRunner::FrameSeconds() const {
    return m_options.fixedDt.value_or(kRealFrameSeconds);
}

// Script points count y from the top, the input system from the bottom: on a 960-pixel screen, y
// 100 becomes 860. The subtraction is its own inverse, so FindTapPoint and FindHandlePoint use the
// same one to get from screen to window points.
glm::vec2 GameRunner::ToScreen(glm::vec2 windowPoint) const {
    return {windowPoint.x, static_cast<float>(m_screen.y) - windowPoint.y};
}

// Gives a point in the top-down coordinates that PointerDown expects, or false if the object is
// not found, there is no main camera, or a world object lies behind it. A world point beyond the
// screen's edges is still returned, unlike in FindHandlePoint.
bool GameRunner::FindTapPoint(const std::string& name, glm::vec2& point) {
    engine::GameObject* found = nullptr;
    // Active objects win: an active root is compared by its own name, otherwise Transform::Find
    // searches from it, and an inactive hit is dropped so that the next root gets its turn. Only
    // when no root yields an active hit does GameObject::Find decide.
    for (engine::GameObject* root : m_engine->Objects().RootObjects()) {
        if (root->ActiveInHierarchy() && root->Name() == name) {
            found = root;
        } else if (engine::Transform* child = root->GetTransform().Find(name)) {
            found = &child->GetGameObject();
        }
        if (found != nullptr && found->ActiveInHierarchy()) {
            break;
        }
        found = nullptr;
    }
    if (found == nullptr) {
        found = engine::GameObject::Find(name);
    }
    if (found == nullptr) {
        return false;
    }
    // UI objects are tapped at the centre of their rect; world objects where the camera sees them.
    if (const engine::RectTransform* rect = engine::AsRectTransform(&found->GetTransform())) {
        // Layout changes may still be pending, so they are applied before the rectangle is read;
        // otherwise the tap could land where the button used to be.
        m_engine->System<engine::UiSystem>().RebuildIfDirty();
        const glm::vec2 centre = rect->ScreenRect().Center();
        point = {centre.x, static_cast<float>(m_screen.y) - centre.y};
        return true;
    }
    engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr) {
        return false;
    }
    const glm::vec3 screen = camera->WorldToScreenPoint(found->GetTransform().Position());
    if (screen.z <= 0.0f) {
        return false;
    }
    point = {screen.x, static_cast<float>(m_screen.y) - screen.y};
    return true;
}

bool GameRunner::FindHandlePoint(const std::string& name, glm::vec2& point, std::string& error) {
    const std::vector<game::Player*> players = engine::FindObjectsOfType<game::Player>();
    const game::IKController* controller = players.empty() ? nullptr : players.front()->IkController();
    if (controller == nullptr) {
        error = "the player has no posable body";
        return false;
    }
    const game::DummyController* handle = nullptr;
    for (const engine::Handle<game::DummyController>& candidate : controller->DummyControllers()) {
        // Empty handles are skipped before they are dereferenced. The loop runs to the end, so
        // among active handles of the same name the last one is taken.
        if (candidate && candidate->IsActive() && candidate->GetGameObject().Name() == name) {
            handle = candidate.Get();
        }
    }
    if (handle == nullptr) {
        error = "the player has no active handle named '" + name + "'";
        return false;
    }
    // The same camera the finger rays start from.
    const std::vector<game::CamerasManager*> cameras = engine::FindObjectsOfType<game::CamerasManager>();
    engine::Camera* camera = cameras.empty() ? nullptr : cameras.front()->GameCamera();
    if (camera == nullptr) {
        camera = engine::Camera::Main();
    }
    const glm::vec3 world = handle->GetTransform().Position();
    // Without any camera the point is set to -1 on each axis, so the test below refuses it like an
    // off-screen one; on a 960-pixel screen the message then reads "at -1, 961".
    const glm::vec3 screen = camera != nullptr ? camera->WorldToScreenPoint(world) : glm::vec3(-1.0f);
    if (screen.z <= 0.0f || screen.x < 0.0f || screen.y < 0.0f ||
        screen.x >= static_cast<float>(m_screen.x) || screen.y >= static_cast<float>(m_screen.y)) {
        error = "the handle '" + name + "' is off screen (at " + std::to_string(static_cast<int>(screen.x)) +
                ", " + std::to_string(static_cast<int>(static_cast<float>(m_screen.y) - screen.y)) + ")";
        return false;
    }
    point = {screen.x, static_cast<float>(m_screen.y) - screen.y};
    return true;
}

void GameRunner::PointerDown(glm::vec2 point) {
    // The pointer calls share id 0, so a script acts as a single finger.
    m_input->PointerDown(0, ToScreen(point));
}
void GameRunner::PointerMove(glm::vec2 point) {
    m_input->PointerMove(0, ToScreen(point));
}
void GameRunner::PointerUp(glm::vec2 point) {
    m_input->PointerUp(0, ToScreen(point));
}
void GameRunner::BackKey() {
    m_input->BackKey();
}

// Saving happens in RenderFrame, where the finished picture has not been swapped away yet. The
// request is left in members, one frame is run, and the error text comes back the same way; it is
// cleared first so that an older failure is not reported again.
bool GameRunner::Screenshot(const std::string& path, std::string& error) {
    m_pendingScreenshot = true;
    m_screenshotPath = path;
    m_screenshotError.clear();
    RunFrames(1);
    if (!m_screenshotError.empty()) {
        error = m_screenshotError;
        return false;
    }
    return true;
}

std::vector<std::string> GameRunner::CurrentStates() const {
    std::vector<std::string> states;
    if (const auto* animators = m_engine->FindSystem<engine::AnimatorSystem>()) {
        for (const auto& animator : animators->Animators()) {
            // Only layer 0 of each animator that has a state machine is reported.
            if (animator && animator->StateMachine() != nullptr) {
                states.push_back(animator->Name() + ": " + animator->GetCurrentStateInfo(0).name);
            }
        }
    }
    return states;
}

std::vector<const ui::UIManager*> GameRunner::PanelManagers() const {
    // The UI framework makes one manager for the whole run; scripts ask for it every frame they wait,
    // so it is kept once found instead of searched for over the whole scene each time.
    if (!m_panelManager) {
        m_panelManager = engine::Handle<ui::UIManager>(engine::FindObjectOfType<ui::UIManager>());
    }
    // An inactive manager is hidden from the callers but stays cached, so it is back as soon as
    // its object is active again.
    if (!m_panelManager || !m_panelManager->GetGameObject().ActiveInHierarchy()) {
        return {};
    }
    return {m_panelManager.Get()};
}

std::vector<std::string> GameRunner::ShownPanels() const {
    std::vector<std::string> panels;
    for (const ui::UIManager* manager : PanelManagers()) {
        const std::vector<std::string> ids = manager->ShownPanelIds();
        panels.insert(panels.end(), ids.begin(), ids.end());
    }
    return panels;
}

bool GameRunner::PressDebugButton(const std::string& label, std::string& error) {
    if (!m_debugConsole || !m_debugConsole->Enabled()) {
        error = "the debug console is off (run with --debug)";
        return false;
    }
    std::string buttons;
    for (engine::DebugOption* option : m_debugConsole->ListedOptions()) {
        if (option->Kind() != engine::DebugOptionKind::Button) {
            continue;
        }
        if (option->Name() == label) {
            option->Press();
            return true;
        }
        // Collects the buttons passed over, so a misspelt label gets the full list in its error.
        buttons += (buttons.empty() ? "" : ", ") + option->Name();
    }
    error = "no debug button '" + label + "'; the console has " + (buttons.empty() ? "(none)" : buttons);
    return false;
}

std::string GameRunner::PanelAddress(const std::string& panelId) const {
    const engine::CatalogEntry* entry = m_assets ? m_assets->Catalog().Find(panelId) : nullptr;
    // The entry counts only if its own id is the text asked for. No database, no entry or a match
    // by something else gives an empty string.
    return entry != nullptr && entry->id == panelId ? entry->address : std::string();
}

// Panels without a ready button stay in the result with an empty list, which ShownButtons prints
// as "(none)". An id for which the manager returns no panel is left out.
std::vector<std::pair<std::string, std::vector<std::string>>> GameRunner::ReadyButtonsByPanel() const {
    std::vector<std::pair<std::string, std::vector<std::string>>> panels;
    for (const ui::UIManager* manager : PanelManagers()) {
        for (const std::string& id : manager->ShownPanelIds()) {
            const ui::UIPanel* panel = manager->TryGetPanel(id);
            if (panel == nullptr) {
                continue;
            }
            std::vector<std::string> names;
            for (const engine::Button* button :
                 panel->GetGameObject().GetComponentsInChildren<engine::Button>()) {
                if (button->Enabled() && button->GetGameObject().ActiveInHierarchy() &&
                    button->IsInteractable()) {
                    names.push_back(button->GetGameObject().Name());
                }
            }
            panels.emplace_back(id, std::move(names));
        }
    }
    return panels;
}

std::vector<std::string> GameRunner::ReadyButtons() const {
    std::vector<std::string> names;
    for (auto& [id, buttons] : ReadyButtonsByPanel()) {
        names.insert(names.end(), buttons.begin(), buttons.end());
    }
    return names;
}

std::vector<std::string> GameRunner::TextsAt(const std::string& path) const {
    static const std::regex styleTag("<[^<>]*>");
    std::vector<std::string> texts;
    for (const engine::Text* text : engine::FindObjectsOfType<engine::Text>()) {
        const std::string objectPath = ObjectPath(text->GetTransform());
        // The path may leave out leading parents, but only whole names: "Panel/Title" matches
        // "Canvas/Panel/Title" and not "Canvas/MyPanel/Title", where the character before the
        // match is no slash. The size test comes first, which keeps that index within the string.
        const bool matches =
            objectPath == path || (objectPath.size() > path.size() && objectPath.ends_with(path) &&
                                   objectPath[objectPath.size() - path.size() - 1] == '/');
        if (matches && text->Enabled() && text->GetGameObject().ActiveInHierarchy()) {
            // Style tags are taken out of rich text so a script compares the words without their
            // styling: a bold Score followed by 5 gives "Score 5". Other text keeps its angle
            // brackets.
            texts.push_back(text->RichText() ? std::regex_replace(text->GetText(), styleTag, "")
                                             : text->GetText());
        }
    }
    return texts;
}

std::vector<std::string> GameRunner::ShownButtons() const {
    std::vector<std::string> lines;
    for (const auto& [id, buttons] : ReadyButtonsByPanel()) {
        std::string names;
        for (const std::string& name : buttons) {
            names += (names.empty() ? "" : ", ") + name;
        }
        lines.push_back(id + ": " + (names.empty() ? "(none)" : names));
    }
    return lines;
}

std::vector<std::string> GameRunner::ShownModules() const {
    std::vector<std::string> modules;
    for (const framework::BaseModule* module : engine::FindObjectsOfType<framework::BaseModule>()) {
        if (module->IsShowed().Value()) {
            modules.push_back(module->TypeName());
        }
    }
    return modules;
}

std::string GameRunner::Dump() const {
    std::ostringstream out;
    if (const engine::SceneManager* scenes = engine::SceneManager::Of(*m_engine)) {
        out << "scenes:";
        for (int i = 0; i < scenes->SceneCount(); ++i) {
            out << " " << scenes->GetSceneAt(i).Name();
        }
        out << "\n";
    }
    out << "objects:\n";
    // Only the roots are listed, so the path is just the object's name; inactive ones are marked
    // and not dropped.
    for (engine::GameObject* root : m_engine->Objects().RootObjects()) {
        out << "  " << ObjectPath(root->GetTransform()) << (root->ActiveInHierarchy() ? "" : " (inactive)")
            << "\n";
    }
    auto list = [&out](const char* title, const std::vector<std::string>& items) {
        out << title << ":";
        if (items.empty()) {
            out << " (none)";
        }
        for (const std::string& item : items) {
            out << "\n  " << item;
        }
        out << "\n";
    };
    list("panels", ShownPanels());
    list("buttons", ShownButtons());
    list("modules", ShownModules());
    list("states", CurrentStates());
    return out.str();
}

// Needs a successful Start. The result is 0 for a good run, the script's own code if the script
// failed, and 1 if the final screenshot or the start-up failed.
int GameRunner::Run() {
    int exitCode = 0;
    if (!m_options.script.empty()) {
        // A script takes precedence, and --frames is not looked at here. When it fails, Run
        // returns at once, without the final screenshot or the start-up message.
        const ScriptOutcome outcome = RunScript(m_script, *this, m_options.script);
        if (outcome.exitCode != 0) {
            std::fprintf(stderr, "%s\n", outcome.message.c_str());
            return outcome.exitCode;
        }
    } else if (m_options.frames || !m_window) {
        const int frames = m_options.frames.value_or(kDefaultHeadlessFrames);
        // Nothing a headless run could still show comes after a start-up that ended in an error.
        for (int frame = 0; frame < frames && !QuitRequested() && !(StartupFailed() && !m_window); ++frame) {
            // One frame at a time, so that quit and a failed start-up are noticed between frames.
            // With a window, a failed start-up does not cut the count short.
            RunFrames(1);
        }
    } else {
        // Without vsync the loop would spin a core; the platform's target rate (60 unless set) caps it.
        const int rate = m_platform->TargetFrameRate() > 0 ? m_platform->TargetFrameRate() : kCappedFrameRate;
        engine::FrameLimiter limiter(rate);
        while (!QuitRequested()) {
            RunFrames(1);
            // With vsync active the buffer swap already waits for the display, and a second wait
            // could only slow the loop.
            if (!m_window->VsyncActive()) {
                limiter.Wait();
            }
        }
    }
    if (!m_options.screenshot.empty()) {
        std::string error;
        if (!Screenshot(m_options.screenshot, error)) {
            std::fprintf(stderr, "blockbout: screenshot: %s\n", error.c_str());
            exitCode = 1;
        }
    }
    // Also reached after a script that succeeded, so a failed start-up still gives exit code 1.
    // StartupFailed is true only for an existing outcome, which is why the pointer can be used
    // inside.
    if (StartupFailed()) {
        std::fprintf(stderr, "blockbout: start-up failed: %s\n", m_startupOutcome->Reason().c_str());
        exitCode = 1;
    }
    return exitCode;
}

} // namespace app
