#pragma once

#include "engine/core/Event.h"
#include "engine/math/Rect.h"
#include "engine/platform/DeviceKind.h"
#include "engine/platform/Haptics.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// How the screen is held, from its aspect.
enum class ScreenOrientation { Portrait, Landscape };

/// What the command line and environment tell the platform at start.
struct PlatformSettings {
    DeviceKind deviceKind = DeviceKind::Android;
    /// A language name or locale ("Chinese", "zh_CN"); empty reads the environment.
    std::string language;
    /// Where saves live, as DataDirectory (engine/store) resolved it.
    std::filesystem::path dataDirectory;
};

/// The device as the game sees it: kind, language, screen, haptics, application
/// lifecycle and the frame settings the window applies.
class Platform {
public:
    explicit Platform(const PlatformSettings& settings = {});
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    /// $XDG_DATA_HOME/<name> when that is an absolute path, else $HOME/.local/share/<name>,

    DeviceKind Kind() const { return m_kind; }
    bool IsIPhone() const { return m_kind == DeviceKind::IPhone; }
    bool IsAndroid() const { return m_kind == DeviceKind::Android; }
    /// English language name ("Chinese"), or "Unknown".
    const std::string& DeviceLanguage() const { return m_language; }

    int ScreenWidth() const { return m_screenWidth; }
    int ScreenHeight() const { return m_screenHeight; }
    /// The window reports its size; sizes below 1 are refused.
    void SetScreenSize(int width, int height);
    ScreenOrientation Orientation() const;
    /// The part of the screen free of notches and rounded corners; the whole screen until set.
    Rect SafeArea() const;
    /// The part is clipped to the screen; nullopt goes back to the whole screen.
    void SetSafeArea(std::optional<Rect> area);

    Haptics& GetHaptics() { return m_haptics; }
    const Haptics& GetHaptics() const { return m_haptics; }

    /// Asks the application to end after the current frame; raises QuitRequested once.
    void RequestQuit();
    bool IsQuitRequested() const { return m_quitRequested; }
    Event<> QuitRequested;

    /// Frames per second the window aims at; -1 leaves it to the platform.
    int TargetFrameRate() const { return m_targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond);
    /// Vertical blanks to wait per frame, 0 (off) to 4.
    int VSyncCount() const { return m_vSyncCount; }
    void SetVSyncCount(int count);

    const std::filesystem::path& PersistentDataPath() const { return m_persistentDataPath; }
    void SetPersistentDataPath(std::filesystem::path path) { m_persistentDataPath = std::move(path); }

    /// The window reports these; the events fire only on a change.
    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    bool IsPaused() const { return m_paused; }
    bool HasFocus() const { return m_focused; }
    Event<bool> ApplicationPause;
    Event<bool> ApplicationFocus;

private:
    DeviceKind m_kind;
    std::string m_language;
    int m_screenWidth = 1080;
    int m_screenHeight = 1920;
    std::optional<Rect> m_safeArea;
    Haptics m_haptics;
    bool m_quitRequested = false;
    int m_targetFrameRate = -1;
    int m_vSyncCount = 1;
    std::filesystem::path m_persistentDataPath;
    bool m_paused = false;
    bool m_focused = true;
};

} // namespace engine
