/*
 * Eases a loading bar toward a target set from outside: ChangeProgress stores the target, and a
 * routine started by Initialize closes part of the gap each frame and draws the result. Initialize
 * comes first, since it activates the object and resets the values; EndProgress and DeInitialize
 * both stop the routine. The view is looked up on each use, so the easing runs on without one.
 */
#include "framework/loading/LoadingScreenController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/scene/FieldRegistration.h"
#include "framework/utils/BehaviourExtension.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace framework {

namespace {
const auto registration =
    engine::TypeRegistration<LoadingScreenController>("LoadingScreenController").Base<engine::Behaviour>();
const auto fields = engine::FieldRegistration<LoadingScreenController>()
                        .Field("m_view", &LoadingScreenController::m_view)
                        .Field("m_usePercents", &LoadingScreenController::m_usePercents)
                        .Field("m_speed", &LoadingScreenController::m_speed);
} // namespace

ILoadingScreenView* LoadingScreenController::View() {
    engine::Component* component = m_view.Get();
    auto* view = dynamic_cast<ILoadingScreenView*>(component);
    // The easing routine calls this each frame, so the flag keeps a wrong reference from filling
    // the log.
    if (component != nullptr && view == nullptr && !m_reportedBadView) {
        m_reportedBadView = true;
        engine::Log::Error("LoadingScreenController on '" + GetGameObject().Name() +
                           "': m_view is not a loading screen view; the screen shows nothing");
    }
    return view;
}

void LoadingScreenController::Initialize(bool showHalvernLogo) {
    if (ILoadingScreenView* view = View()) {
        view->SetPercentVisible(m_usePercents);
    }
    GetGameObject().SetActive(true);
    m_percentValue = 0.0f;
    m_oldValue = 0.0f;
    // Until the first ChangeProgress the bar drifts toward full.
    m_progress = 1.0f;
    Show(0.0f);
    if (ILoadingScreenView* view = View()) {
        view->ShowGameIcon();
        view->SetLogoVisible(showHalvernLogo);
        view->SetGameNameVisible(showHalvernLogo);
    }
    // Without this a second Initialize would leave two routines easing the same value.
    StopUpdateRoutine();
    m_stateUpdateRoutine = StartRoutine(StateUpdateRoutine());
}

void LoadingScreenController::ChangeProgress(float value) {
    value = std::clamp(value, 0.0f, 1.0f);
    // Must read m_oldValue before the next line replaces it. After targets 0.05 and then 0.3, the
    // bar jumps to 0.05 and eases toward 0.3.
    m_percentValue = m_oldValue;
    m_oldValue = value;
    m_progress = value;
}

void LoadingScreenController::Show(float value) {
    if (ILoadingScreenView* view = View()) {
        // Truncated, so 0.999 still reads "99%".
        view->SetPercentText(std::to_string(static_cast<int>(std::trunc(value * 100.0f))) + "%");
        view->SetProgressBar(value);
    }
}

engine::Routine LoadingScreenController::StateUpdateRoutine() {
    while (true) {
        const engine::Engine* running = engine::Engine::Current();
        const float frameTime = running != nullptr ? running->GetTime().DeltaTime() : 0.0f;
        // With 0.02 s frames and speed 0.5, a bar at 0.2 aiming for 1.0 moves by 0.8 * 0.02 * 0.5
        // = 0.008. The step shrinks with the gap, and the clamp catches the overshoot of a very
        // long frame.
        m_percentValue =
            std::clamp(m_percentValue + (m_progress - m_percentValue) * frameTime * m_speed, 0.0f, 1.0f);
        Show(m_percentValue);
        co_await engine::NextFrame();
    }
}

void LoadingScreenController::EndProgress() {
    // Stopped first, or the next frame would draw the eased value over the full bar.
    StopUpdateRoutine();
    if (ILoadingScreenView* view = View()) {
        view->SetPercentText("100%");
        view->SetProgressBar(1.0f);
    }
}

void LoadingScreenController::DeInitialize() {
    StopUpdateRoutine();
    GetGameObject().SetActive(false);
}

void LoadingScreenController::StopUpdateRoutine() {
    BehaviourExtension::TryStopRoutine(*this, m_stateUpdateRoutine);
}

} // namespace framework
