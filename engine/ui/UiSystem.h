#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/FrameSystem.h"
#include "engine/math/Rect.h"

namespace engine {

class Canvas;
class Platform;
class TextMeasurer;

/// The UI service of one engine: the screen the canvases fill (its size and safe area, set directly or
/// read from the platform), the text measurer, and the layout rebuild. Changes mark the layout dirty;
/// it is rebuilt in LateUpdate, at the end of the frame and before any hit test. It is the running
/// engine's system: the first enabled canvas creates it (Engine::System), or the app adds its own first.
class UiSystem : public FrameSystem {
public:
    UiSystem() = default;
    ~UiSystem() override;
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    /// The running engine's UI system, or null.
    static UiSystem* Current();
    /// Marks the current system's layout dirty; nothing without one.
    static void NotifyLayoutChanged();
    /// The current system's measurer, or the built-in fixed-advance one.
    static const TextMeasurer& CurrentTextMeasurer();

    /// Runs late, so the layout reflects what the game's systems changed this frame.
    int Order() const override { return 1000; }
    void LateUpdate(const Time&) override { RebuildIfDirty(); }
    void EndOfFrame(const Time&) override { RebuildIfDirty(); }

    /// Screen size in pixels (1080 x 1920 until set); sizes below 1 are refused.
    glm::vec2 ScreenSize() const;
    void SetScreenSize(glm::vec2 size);
    /// The part of the screen free of notches, in pixels; the whole screen until set.
    Rect SafeArea() const;
    void SetSafeArea(std::optional<Rect> area);
    /// Reads screen size and safe area from the platform from now on (null stops); it must outlive
    /// this system or be unbound first.
    void BindPlatform(const Platform* platform);

    const TextMeasurer& GetTextMeasurer() const;
    /// Null goes back to the built-in measurer.
    void SetTextMeasurer(std::shared_ptr<const TextMeasurer> measurer);

    void MarkLayoutDirty();
    bool IsLayoutDirty() const;
    void RebuildIfDirty();
    /// Fits every root canvas to the screen and runs the layout of every canvas.
    void Rebuild();

    /// The current system's enabled canvases without a canvas above them, in hierarchy order.
    static std::vector<Canvas*> RootCanvases();

private:
    friend class Canvas;

    // Enabled canvases join and leave here, so finding them needs no walk over the whole scene.
    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(const Canvas& canvas);

    /// The enabled canvases, in the order they were enabled.
    std::vector<Canvas*> m_canvases;
    glm::vec2 m_screenSize{1080.0f, 1920.0f};
    std::optional<Rect> m_safeArea;
    const Platform* m_platform = nullptr;
    std::shared_ptr<const TextMeasurer> m_measurer;
    /// The screen size the canvases were last fitted to.
    glm::vec2 m_fittedScreenSize{0.0f};
    bool m_dirty = true;
    bool m_rebuilding = false;
};

} // namespace engine
