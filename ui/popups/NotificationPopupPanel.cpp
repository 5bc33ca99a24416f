/*
 * Shows a message and hides the panel when a per-frame countdown ends. Initialize starts the
 * countdown routine, UpdatePanel rewinds the m_currentTime it shares with that routine, and
 * DeInitialize stops it.
 */
#include "ui/popups/NotificationPopupPanel.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/routines/RoutineWait.h"
#include "engine/scene/FieldRegistration.h"
#include "ui/utils/TextLabels.h"

namespace ui {

namespace {
const auto kType = engine::TypeRegistration<NotificationPopupPanel>("NotificationPopupPanel")
                       .Base<UIPanel>()
                       .Interface<engine::IInjectable>();
const auto kFields = engine::FieldRegistration<NotificationPopupPanel>("NotificationPopupPanel")
                         .Field("m_message", &NotificationPopupPanel::m_message);

/// Used when the popup has no data to read a life time from.
constexpr float kDefaultLifeTime = 2.0f;
} // namespace

std::string NotificationPopupPanel::DisplayedMessage(const std::string& message) {
    // Only this exact text is replaced; different case or extra words pass through unchanged.
    return message == "not enough money" ? "金币不足" : message;
}

void NotificationPopupPanel::Initialize(std::shared_ptr<UIPanelData> data) {
    UIMessageBoard::Initialize(std::move(data));
    ShowMessage();
    // An earlier countdown must end first, or two routines would advance the same m_currentTime.
    m_lifeTimeRoutine.Stop();
    if (IsActiveAndEnabled()) {
        m_lifeTimeRoutine = StartRoutine(LifeTimeRoutine());
    }
}

void NotificationPopupPanel::UpdatePanel(std::shared_ptr<UIPanelData> data) {
    UIMessageBoard::UpdatePanel(std::move(data));
    ShowMessage();
    m_currentTime = 0.0f;
}

void NotificationPopupPanel::DeInitialize() {
    m_lifeTimeRoutine.Stop();
    UIMessageBoard::DeInitialize();
}

void NotificationPopupPanel::ShowMessage() {
    if (Data()) {
        SetTextOf(m_message, DisplayedMessage(Data()->Message));
    }
}

engine::Routine NotificationPopupPanel::LifeTimeRoutine() {
    m_currentTime = 0.0f;
    // The limit is read again every frame, so new data counts at once. With a life time of 2 and
    // frames of 0.5 seconds, the loop ends after four passes.
    while (m_currentTime < (Data() ? Data()->LifeTime() : kDefaultLifeTime)) {
        const engine::Engine* running = engine::Engine::Current();
        m_currentTime += running != nullptr ? running->GetTime().DeltaTime() : 0.0f;
        co_await engine::NextFrame();
    }
    // Dropped before hiding, so that a DeInitialize reached through the hide does not stop the
    // routine that is still running.
    m_lifeTimeRoutine = engine::RoutineHandle();
    InvokeHidePanel();
}

} // namespace ui
