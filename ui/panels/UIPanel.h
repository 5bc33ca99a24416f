#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/di/IInjectable.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "framework/utils/SubscribersContainer.h"
#include "ui/panels/PanelState.h"
#include "ui/panels/SubscriptionStage.h"
#include "ui/panels/UIPanelAnimator.h"
#include "ui/panels/UIPanelData.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Camera;
class Canvas;
class CanvasScaler;
class SignalBus;
} // namespace engine

namespace ui {

class UIManager;

/// The component at the root of every panel template: its state, data, subscriptions by stage and the
/// animators that play its show and hide. The panel commands call its operations and poll State.
class UIPanel : public engine::Behaviour, public engine::IInjectable {
public:
    void InjectDependencies(engine::DiContainer& container) override;

    virtual void Initialize(std::shared_ptr<UIPanelData> data);
    virtual void UpdatePanel(std::shared_ptr<UIPanelData> data);
    virtual void DeInitialize();
    /// Called by the manager every frame while the panel is registered.
    virtual void Tick() {}
    virtual void ShowPanel(bool showInstance);
    virtual void HidePanel(bool hideInstance);
    virtual int GetPanelOrder() const { return m_layerOrder; }

    /// Asks the manager to hide this panel, animated and without a callback.
    void InvokeHidePanel();

    /// Keeps the subscription under the current stage, so it is freed when that stage ends.
    template <typename Observable, typename Callback>
    void Subscribe(const Observable& observable, Callback callback) {
        m_subscribersContainer.Subscribe(observable, std::move(callback),
                                         StageKey(m_currentSubscriptionStage));
    }
    template <typename Observable, typename Callback>
    void Subscribe(const Observable& observable, Callback callback, const void* subscriptionKey) {
        m_subscribersContainer.Subscribe(observable, std::move(callback), subscriptionKey);
    }
    /// Keeps an unsubscribe action under the current stage.
    void AddSubscription(framework::SubscribersContainer::Unsubscriber unsubscribe);
    void FreeSubscribers(const void* subscriptionKey) {
        m_subscribersContainer.FreeSubscribers(subscriptionKey);
    }
    void FreeSubscribers() { FreeSubscribers(StageKey(m_currentSubscriptionStage)); }

    const std::string& PanelId() const { return m_panelId; }
    void SetPanelId(std::string panelId) { m_panelId = std::move(panelId); }
    const std::shared_ptr<UIPanelData>& BaseData() const { return m_baseData; }
    PanelState State() const { return m_state; }
    SubscriptionStage CurrentSubscriptionStage() const { return m_currentSubscriptionStage; }
    engine::Canvas* Canvas() const { return m_canvas.Get(); }
    engine::CanvasScaler* CanvasScaler() const { return m_canvasScaler.Get(); }
    engine::Camera* UiCamera() const { return m_uiCamera.Get(); }
    void SetLayerObjects(engine::Canvas* canvas, engine::CanvasScaler* scaler, engine::Camera* uiCamera);
    UIManager* Manager() const { return m_uiManager.Get(); }
    const std::shared_ptr<engine::SignalBus>& SignalBus() const { return m_signalBus; }
    std::vector<UIPanelAnimator>& Animators() { return m_animators; }

    int m_layerOrder = 1;
    std::vector<UIPanelAnimator> m_animators;
    /// Real seconds a show or hide waits for its animators' rest states before it is taken as done.
    float m_animationTimeLimit = 5.0f;

protected:
    /// "UIPanel 'id'" for log messages.
    std::string Describe() const;

private:
    static const void* StageKey(SubscriptionStage stage);
    /// Plays the animators' show or hide, each after its delay, and sets the target state once all of
    /// them rest in their end state.
    engine::Routine AnimationRoutine(bool show, bool instant, PanelState target);
    void StartAnimation(bool show, bool instant, PanelState target);

    engine::Handle<UIManager> m_uiManager;
    std::shared_ptr<engine::SignalBus> m_signalBus;
    engine::RoutineHandle m_animationRoutine;
    std::string m_panelId;
    std::shared_ptr<UIPanelData> m_baseData;
    PanelState m_state = PanelState::Hide;
    engine::Handle<engine::Canvas> m_canvas;
    engine::Handle<engine::CanvasScaler> m_canvasScaler;
    engine::Handle<engine::Camera> m_uiCamera;
    SubscriptionStage m_currentSubscriptionStage = SubscriptionStage::None;
    framework::SubscribersContainer m_subscribersContainer;
};

} // namespace ui
