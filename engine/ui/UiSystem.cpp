/*
 * Tracks the enabled canvases and the screen and text settings their layout depends on. Changes
 * that affect layout raise a flag, and RebuildIfDirty later does the work once, however many
 * changes came in between. The static functions look up the running engine's system and fall back
 * to an empty list, the built-in measurer or doing nothing when there is none.
 */
#include "engine/ui/UiSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/HierarchyOrder.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FixedAdvanceTextMeasurer.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

const FixedAdvanceTextMeasurer& BuiltInMeasurer() {
    static const FixedAdvanceTextMeasurer measurer;
    return measurer;
}

} // namespace

UiSystem::~UiSystem() {
    // A canvas can outlive the system, so its back pointer is cleared rather than left dangling.
    for (Canvas* canvas : m_canvases) {
        canvas->m_system = nullptr;
    }
}

UiSystem* UiSystem::Current() {
    Engine* engine = Engine::Current();
    return engine != nullptr ? engine->FindSystem<UiSystem>() : nullptr;
}

void UiSystem::NotifyLayoutChanged() {
    if (UiSystem* ui = Current()) {
        ui->MarkLayoutDirty();
    }
}

const TextMeasurer& UiSystem::CurrentTextMeasurer() {
    const UiSystem* ui = Current();
    return ui != nullptr ? ui->GetTextMeasurer() : BuiltInMeasurer();
}

glm::vec2 UiSystem::ScreenSize() const {
    // A bound platform wins over the size that was set, which is kept and applies again after
    // unbinding.
    if (m_platform != nullptr) {
        return {static_cast<float>(m_platform->ScreenWidth()),
                static_cast<float>(m_platform->ScreenHeight())};
    }
    return m_screenSize;
}

void UiSystem::SetScreenSize(glm::vec2 size) {
    if (size.x < 1.0f || size.y < 1.0f) {
        Log::Error("UiSystem::SetScreenSize: the screen must be at least 1 x 1 pixel");
        return;
    }
    m_screenSize = size;
    MarkLayoutDirty();
}

Rect UiSystem::SafeArea() const {
    if (m_platform != nullptr) {
        return m_platform->SafeArea();
    }
    const glm::vec2 screen = ScreenSize();
    return m_safeArea.value_or(Rect{0.0f, 0.0f, screen.x, screen.y});
}

void UiSystem::SetSafeArea(std::optional<Rect> area) {
    m_safeArea = area;
}

void UiSystem::BindPlatform(const Platform* platform) {
    m_platform = platform;
    MarkLayoutDirty();
}

const TextMeasurer& UiSystem::GetTextMeasurer() const {
    return m_measurer != nullptr ? *m_measurer : BuiltInMeasurer();
}

void UiSystem::SetTextMeasurer(std::shared_ptr<const TextMeasurer> measurer) {
    m_measurer = std::move(measurer);
    MarkLayoutDirty();
}

void UiSystem::MarkLayoutDirty() {
    // Marks made while Rebuild runs are dropped, so layout work that reports changes itself does
    // not request another rebuild.
    if (!m_rebuilding) {
        m_dirty = true;
    }
}

bool UiSystem::IsLayoutDirty() const {
    // The platform's size can change without a call to this class. If the canvases were fitted to
    // 1080 x 1920 and the platform now reports 1920 x 1080, the comparison alone makes the layout
    // dirty.
    return m_dirty || ScreenSize() != m_fittedScreenSize;
}

void UiSystem::RebuildIfDirty() {
    if (IsLayoutDirty()) {
        Rebuild();
    }
}

void UiSystem::Rebuild() {
    m_rebuilding = true;
    const glm::vec2 screen = ScreenSize();
    for (Canvas* canvas : RootCanvases()) {
        if (RectTransform* rect = canvas->GetRectTransform()) {
            // The canvas takes its screen size first, because the layout pass below it works from
            // that size.
            canvas->FitToScreen(screen);
            LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
        }
    }
    // Stores the size read at the start, so a change during the rebuild still shows up as a
    // difference next time.
    m_fittedScreenSize = screen;
    m_dirty = false;
    m_rebuilding = false;
}

std::vector<Canvas*> UiSystem::RootCanvases() {
    const UiSystem* ui = Current();
    if (ui == nullptr) {
        return {};
    }
    std::vector<Canvas*> roots;
    for (Canvas* canvas : ui->m_canvases) {
        if (canvas->IsRootCanvas()) {
            roots.push_back(canvas);
        }
    }
    // The member list is in enabling order, so the roots must be sorted before anyone relies on
    // their order.
    SortInHierarchyOrder(roots);
    return roots;
}

void UiSystem::AddCanvas(Canvas& canvas) {
    m_canvases.push_back(&canvas);
}

void UiSystem::RemoveCanvas(const Canvas& canvas) {
    std::erase(m_canvases, &canvas);
}

} // namespace engine
