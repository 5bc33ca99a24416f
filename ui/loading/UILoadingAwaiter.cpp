/*
 * Gates callbacks on the loading overlay. Panel signals tell it which LoadingPanel is up; Track
 * hooks that panel's TriggerVisual and Untrack unhooks it. Wait either runs a callback at once or
 * queues it until CanHide turns true, and Release empties the queue.
 */
#include "ui/loading/UILoadingAwaiter.h"

#include "engine/log/Log.h"
#include "engine/rx/Stream.h"
#include "ui/loading/LoadingPanel.h"
#include "ui/panels/PanelSignals.h"

namespace ui {

UILoadingAwaiter::UILoadingAwaiter(std::shared_ptr<engine::SignalBus> signalBus)
    : m_signalBus(std::move(signalBus)) {
    // With no bus no panel is ever tracked, so Wait runs each callback at once instead of blocking
    // the modules.
    if (!m_signalBus) {
        engine::Log::Error("UILoadingAwaiter: no signal bus; the loading overlay is not tracked");
        return;
    }
    m_signalSubscriptions.push_back(
        m_signalBus->Subscribe<ShowPanelSignal>([this](const ShowPanelSignal& signal) {
            if (auto* loading = dynamic_cast<LoadingPanel*>(signal.Panel)) {
                Track(loading);
            }
        }));
    m_signalSubscriptions.push_back(
        m_signalBus->Subscribe<HidePanelSignal>([this](const HidePanelSignal& signal) {
            if (dynamic_cast<LoadingPanel*>(signal.Panel) != nullptr) {
                Untrack();
            }
        }));
}

UILoadingAwaiter::~UILoadingAwaiter() {
    // Nothing is called back while the container goes.
    m_callbacks.clear();
    // With the queue already cleared, the Release inside Untrack has nothing to run.
    Untrack();
    m_disposable.Dispose();
    if (m_signalBus) {
        for (engine::SignalSubscription subscription : m_signalSubscriptions) {
            m_signalBus->TryUnsubscribe(subscription);
        }
    }
}

void UILoadingAwaiter::Track(LoadingPanel* panel) {
    // A new overlay replaces the old one, and callbacks that waited on the old one run now.
    Untrack();
    m_loadingPanel = panel;
    m_triggerVisualHandler = panel->TriggerVisual.Add(
        [this](bool visible) { visible ? LoadingVisualShow.Invoke() : LoadingVisualHide.Invoke(); });
}

void UILoadingAwaiter::Untrack() {
    if (LoadingPanel* panel = m_loadingPanel.Get()) {
        panel->TriggerVisual.Remove(m_triggerVisualHandler);
    }
    // The handle is cleared before Release, so a callback that calls Wait again finds no panel and
    // its new callback runs at once.
    m_loadingPanel.Reset();
    m_triggerVisualHandler = 0;
    // Whoever waited on the overlay that went may go on: nothing is left to wait for.
    Release(true);
}

void UILoadingAwaiter::Wait(std::function<void()> callback) {
    LoadingPanel* panel = m_loadingPanel.Get();
    if (panel == nullptr || panel->CanHide().Value()) {
        // Callbacks held for an overlay destroyed without a hide go first, in their order.
        Release(true);
        if (callback) {
            callback();
        }
        return;
    }
    m_callbacks.push_back(std::move(callback));
    if (!m_disposable.IsDisposed()) {
        // One subscription serves every waiting callback.
        return;
    }
    // Waiting begins while the value is false, so false is filtered out and only the change to
    // true reaches Release.
    m_disposable = panel->CanHide()
                       .Where([](const bool& canHide) { return canHide; })
                       .Subscribe([this](const bool& canHide) { Release(canHide); });
}

void UILoadingAwaiter::Release(bool canHide) {
    if (!canHide) {
        engine::Log::Error("Value on hide loading panel can't be false!");
        return;
    }
    m_disposable.Dispose();
    // The queue is moved out first, because a callback may call Wait and change m_callbacks during
    // the loop. Ending the subscription above lets a later Wait make a new one.
    const auto callbacks = std::exchange(m_callbacks, {});
    for (const auto& callback : callbacks) {
        if (callback) {
            callback();
        }
    }
}

} // namespace ui
