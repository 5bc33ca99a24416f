/*
 * Holds the device state that the game reads and the window reports or applies. Setters refuse
 * out-of-range values with a warning and keep the previous ones. Quit, pause and focus store their
 * new state before raising their event, so a handler that asks the platform already sees it.
 */
#include "engine/platform/Platform.h"

#include "engine/l10n/LanguageNames.h"
#include "engine/log/Log.h"

#include <algorithm>

namespace engine {

Platform::Platform(const PlatformSettings& settings)
    : m_kind(settings.deviceKind),
      m_language(settings.language.empty() ? LanguageNames::FromEnvironment()
                                           : LanguageNames::FromLocale(settings.language)),
      m_persistentDataPath(settings.dataDirectory) {}

void Platform::SetScreenSize(int width, int height) {
    if (width < 1 || height < 1) {
        Log::Warning("Platform::SetScreenSize: refused " + std::to_string(width) + "x" +
                     std::to_string(height));
        return;
    }
    m_screenWidth = width;
    m_screenHeight = height;
}

ScreenOrientation Platform::Orientation() const {
    // A square screen counts as portrait.
    return m_screenHeight >= m_screenWidth ? ScreenOrientation::Portrait : ScreenOrientation::Landscape;
}

Rect Platform::SafeArea() const {
    const Rect screen{0.0f, 0.0f, static_cast<float>(m_screenWidth), static_cast<float>(m_screenHeight)};
    if (!m_safeArea) {
        return screen;
    }
    // Clipped when read, so a later smaller screen still yields a rectangle inside it.
    const float left = std::clamp(m_safeArea->x, 0.0f, screen.width);
    const float bottom = std::clamp(m_safeArea->y, 0.0f, screen.height);
    // Using left as the lower limit keeps the width from going negative. On a 1080x1920 screen, an
    // area at (0, 100) sized 1200x1900 becomes (0, 100) sized 1080x1820, and one wholly outside
    // shrinks to zero in at least one dimension.
    const float right = std::clamp(m_safeArea->x + m_safeArea->width, left, screen.width);
    const float top = std::clamp(m_safeArea->y + m_safeArea->height, bottom, screen.height);
    return {left, bottom, right - left, top - bottom};
}

void Platform::SetSafeArea(std::optional<Rect> area) {
    m_safeArea = area;
}

void Platform::RequestQuit() {
    if (m_quitRequested) {
        return;
    }
    // Set before the event, so a handler that requests quitting again returns early instead of
    // raising it a second time.
    m_quitRequested = true;
    QuitRequested();
}

void Platform::SetTargetFrameRate(int framesPerSecond) {
    // Zero is refused too; -1 is the one value below 1 with a meaning.
    if (framesPerSecond < 1 && framesPerSecond != -1) {
        Log::Warning("Platform::SetTargetFrameRate: refused " + std::to_string(framesPerSecond) +
                     " (use -1 or a positive rate)");
        return;
    }
    m_targetFrameRate = framesPerSecond;
}

void Platform::SetVSyncCount(int count) {
    if (count < 0 || count > 4) {
        Log::Warning("Platform::SetVSyncCount: refused " + std::to_string(count) + " (0 to 4)");
        return;
    }
    m_vSyncCount = count;
}

void Platform::NotifyPause(bool paused) {
    if (paused != m_paused) {
        m_paused = paused;
        ApplicationPause(paused);
    }
}

void Platform::NotifyFocus(bool focused) {
    if (focused != m_focused) {
        m_focused = focused;
        ApplicationFocus(focused);
    }
}

} // namespace engine
