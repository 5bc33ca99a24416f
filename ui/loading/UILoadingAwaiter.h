#pragma once

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/di/Dependencies.h"
#include "engine/rx/Disposable.h"
#include "engine/signals/SignalBus.h"
#include "framework/modules/ILoadingAwaiter.h"

#include <functional>
#include <memory>
#include <vector>

namespace ui {

class LoadingPanel;

/// Holds the module operations' callbacks until the loading overlay may hide, and relays the moment its
/// visual comes on or goes. It is the module system's loading gate.
class UILoadingAwaiter : public framework::ILoadingAwaiter {
public:
    using ConstructorDeps = engine::Deps<engine::Dep<engine::SignalBus>>;

    explicit UILoadingAwaiter(std::shared_ptr<engine::SignalBus> signalBus);
    ~UILoadingAwaiter() override;
    UILoadingAwaiter(const UILoadingAwaiter&) = delete;
    UILoadingAwaiter& operator=(const UILoadingAwaiter&) = delete;

    /// Runs the callback at once when no overlay is tracked or it may hide; else when it may.
    void Wait(std::function<void()> callback) override;
    engine::Event<>& LoadingVisualShown() override { return LoadingVisualShow; }

    engine::Event<> LoadingVisualShow;
    engine::Event<> LoadingVisualHide;

private:
    void Track(LoadingPanel* panel);
    void Untrack();
    void Release(bool canHide);

    std::shared_ptr<engine::SignalBus> m_signalBus;
    std::vector<engine::SignalSubscription> m_signalSubscriptions;
    std::vector<std::function<void()>> m_callbacks;
    engine::Handle<LoadingPanel> m_loadingPanel;
    engine::EventHandlerId m_triggerVisualHandler = 0;
    engine::Disposable m_disposable;
};

} // namespace ui
