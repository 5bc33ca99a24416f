/*
 * Runs a panel's show and hide cycle together with its data and the lifetime of its subscriptions.
 * Initialize opens the Inactive stage, ShowPanel and HidePanel switch to Show and back, and
 * DeInitialize frees both stages. Each show or hide starts one routine that waits for the
 * animators to load, plays each after its delay and sets the final state once they have come to
 * rest or time runs out. The signals mark the start of a transition, so its end has to be read
 * from the state.
 */
#include "ui/panels/UIPanel.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/routines/RoutineWait.h"
#include "engine/scene/FieldRegistration.h"
#include "engine/signals/SignalBus.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "ui/manager/UIManager.h"
#include "ui/panels/PanelSignals.h"

namespace ui {

namespace {

const auto kType =
    engine::TypeRegistration<UIPanel>("UIPanel").Base<engine::Behaviour>().Interface<engine::IInjectable>();
const auto kFields = engine::FieldRegistration<UIPanel>("UIPanel")
                         .Field("m_layerOrder", &UIPanel::m_layerOrder)
                         .Field("m_animators", &UIPanel::m_animators)
                         .Field("m_animationTimeLimit", &UIPanel::m_animationTimeLimit);

float ScaledDeltaTime() {
    const engine::Engine* running = engine::Engine::Current();
    return running != nullptr ? running->GetTime().DeltaTime() : 0.0f;
}

double RealNow() {
    const engine::Engine* running = engine::Engine::Current();
    return running != nullptr ? running->GetTime().RealtimeSinceStart() : 0.0;
}

} // namespace

void UIPanel::InjectDependencies(engine::DiContainer& container) {
    if (auto manager = container.TryResolve<UIManager>()) {
        m_uiManager = manager.get();
    }
    m_signalBus = container.TryResolve<engine::SignalBus>();
}

void UIPanel::Initialize(std::shared_ptr<UIPanelData> data) {
    // Subscriptions added from here until ShowPanel last until DeInitialize.
    m_currentSubscriptionStage = SubscriptionStage::Inactive;
    m_baseData = std::move(data);
}

void UIPanel::UpdatePanel(std::shared_ptr<UIPanelData> data) {
    m_baseData = std::move(data);
}

void UIPanel::DeInitialize() {
    m_baseData.reset();
    // A panel taken away while shown (a cancelled show) still holds its show-stage subscriptions.
    FreeSubscribers(StageKey(SubscriptionStage::Show));
    FreeSubscribers(StageKey(SubscriptionStage::Inactive));
    m_currentSubscriptionStage = SubscriptionStage::None;
}

void UIPanel::ShowPanel(bool showInstance) {
    // Set before the signal fires, so a subscription added in response belongs to this show and is
    // freed by HidePanel.
    m_currentSubscriptionStage = SubscriptionStage::Show;
    m_state = PanelState::Showing;
    StartAnimation(true, showInstance, PanelState::Show);
    if (m_signalBus) {
        m_signalBus->TryFire(ShowPanelSignal{this});
    }
}

void UIPanel::HidePanel(bool hideInstance) {
    m_state = PanelState::Hiding;
    StartAnimation(false, hideInstance, PanelState::Hide);
    // Freed when the hide starts, not when it ends: show-stage subscriptions are gone before the
    // hide animation has finished.
    FreeSubscribers(StageKey(SubscriptionStage::Show));
    m_currentSubscriptionStage = SubscriptionStage::Inactive;
    if (m_signalBus) {
        m_signalBus->TryFire(HidePanelSignal{this});
    }
}

void UIPanel::InvokeHidePanel() {
    if (UIManager* manager = m_uiManager.Get()) {
        manager->HidePanel(m_panelId);
    } else {
        engine::Log::Error(Describe() + ": InvokeHidePanel: no UIManager was injected");
    }
}

void UIPanel::AddSubscription(framework::SubscribersContainer::Unsubscriber unsubscribe) {
    // The current stage decides the lifetime. Under None, the stage after DeInitialize, neither
    // HidePanel nor DeInitialize would free the entry.
    m_subscribersContainer.Add(std::move(unsubscribe), StageKey(m_currentSubscriptionStage));
}

void UIPanel::SetLayerObjects(engine::Canvas* canvas, engine::CanvasScaler* scaler,
                              engine::Camera* uiCamera) {
    m_canvas = canvas;
    m_canvasScaler = scaler;
    m_uiCamera = uiCamera;
}

std::string UIPanel::Describe() const {
    return "UIPanel '" + (m_panelId.empty() ? GetGameObject().Name() : m_panelId) + "'";
}

const void* UIPanel::StageKey(SubscriptionStage stage) {
    // Only the addresses matter: one distinct, stable key per stage, with Show using the element
    // at index 2. A new stage value needs a larger array.
    static const char keys[3] = {};
    return &keys[static_cast<int>(stage)];
}

void UIPanel::StartAnimation(bool show, bool instant, PanelState target) {
    // Stops the opposite transition first; otherwise an interrupted show could still set Show
    // after a hide has begun.
    m_animationRoutine.Stop();
    if (!IsActiveAndEnabled()) {
        // Routines cannot run on an inactive panel; with nothing to play the state is reached at once.
        m_state = target;
        return;
    }
    m_animationRoutine = StartRoutine(AnimationRoutine(show, instant, target));
}

engine::Routine UIPanel::AnimationRoutine(bool show, bool instant, PanelState target) {
    // A fresh instance's animators may still be loading their graphs; they are judged once loaded.
    const auto loading = [this] {
        return std::any_of(m_animators.begin(), m_animators.end(), [](const UIPanelAnimator& entry) {
            return entry.m_animator && entry.m_animator->IsControllerLoading();
        });
    };
    // A graph that never ends its transition would keep the panel's command pending for ever.
    const char* restState = show ? "ui_panel_anim_show" : "ui_panel_anim_hide";
    // Measured in real time, so the limit still expires when game time is slowed or stopped.
    double limit = RealNow() + m_animationTimeLimit;
    // Captures limit by reference, so the new value assigned further down applies to the same
    // check.
    const auto overdue = [&] {
        if (RealNow() < limit) {
            return false;
        }
        engine::Log::Error(Describe() + ": its animators did not reach " + restState + " within " +
                           engine::FormatNumber(m_animationTimeLimit, "0.0") + " s; the panel is taken as " +
                           (show ? "shown" : "hidden"));
        return true;
    };
    while (loading()) {
        // If loading takes too long, the target state is set without playing anything.
        if (overdue()) {
            m_state = target;
            co_return;
        }
        co_await engine::NextFrame();
    }
    // Both lists point into m_animators, so that vector must not be resized while the routine
    // runs.
    std::vector<const UIPanelAnimator*> waiting;
    std::vector<const UIPanelAnimator*> watched;
    for (std::size_t index = 0; index < m_animators.size(); ++index) {
        const UIPanelAnimator& animator = m_animators[index];
        if (animator.IsWorking()) {
            waiting.push_back(&animator);
            watched.push_back(&animator);
        } else {
            // A broken entry would keep the panel in its transition and its command pending forever.
            engine::Log::Error(Describe() + ": animator entry " + std::to_string(index) +
                               " has no animator with the states ui_panel_anim_show and ui_panel_anim_hide; "
                               "it is skipped");
        }
    }
    float elapsed = 0.0f;
    while (!waiting.empty()) {
        // Starts every animator whose delay has passed and takes it off the list. With delays 0
        // and 0.25 and frames of 0.1 s, the first plays at once and the second after three frames,
        // at 0.3.
        std::erase_if(waiting, [&](const UIPanelAnimator* animator) {
            const UIPanelAnimator::Config& config = show ? animator->ShowConfig() : animator->HideConfig();
            if (config.Delay() > elapsed) {
                return false;
            }
            show ? animator->PlayShow(instant) : animator->PlayHide(instant);
            return true;
        });
        // Also waits after the last start, so the animators get a frame before their state is
        // checked.
        co_await engine::NextFrame();
        elapsed += ScaledDeltaTime();
    }
    const auto finished = [&] {
        for (const UIPanelAnimator* animator : watched) {
            // An animator destroyed meanwhile has nothing left to wait for.
            if (animator->m_animator && !(show ? animator->IsShow() : animator->IsHide())) {
                return false;
            }
        }
        return true;
    };
    // Playing gets a full limit of its own; time spent on loading and delays is not deducted.
    limit = RealNow() + m_animationTimeLimit;
    // Testing finished first avoids logging an error for a transition that completed just as the
    // limit passed.
    while (!finished() && !overdue()) {
        co_await engine::NextFrame();
    }
    // Reached after a timeout as well, and straight away when no entry was usable, so the panel
    // does not stay in Showing or Hiding.
    m_state = target;
}

} // namespace ui
