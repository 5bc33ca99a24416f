#pragma once

#include "engine/core/CurrentScope.h"
#include "engine/core/FrameSystem.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/FramePhase.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

/// Runs the reactive streams that live on the frame loop (timers, intervals, per-frame
/// streams) and ends subscriptions bound to an owner's lifetime once the owner is gone.
/// The engine owns one and makes it current; tests make their own and tick it.
class ReactiveScheduler final : public FrameSystem {
public:
    using Step = std::function<bool(const Time&)>;

    ReactiveScheduler() = default;
    ~ReactiveScheduler() override;
    ReactiveScheduler(const ReactiveScheduler&) = delete;
    ReactiveScheduler& operator=(const ReactiveScheduler&) = delete;

    /// The scheduler that Observable's factories and AddTo use: the one a scope made current,
    /// else the live engine's (added to it on first use); null when there is neither.
    static ReactiveScheduler* Current();
    /// Makes this the current scheduler until the returned scope ends.
    [[nodiscard]] CurrentScope<ReactiveScheduler> MakeCurrent() {
        return CurrentScope<ReactiveScheduler>(*this);
    }

    /// Calls step in every tick of the phase, starting with the next one, until it returns
    /// false or the handle is disposed.
    Disposable Schedule(FramePhase phase, Step step);
    /// The frame count of the last phase tick; -1 before the first.
    std::int64_t LastTickedFrame() const { return m_lastTickedFrame; }
    /// Disposes the subscription at the first phase tick that finds the lifetime expired.
    void BindToLifetime(std::weak_ptr<void> lifetime, Disposable subscription);

    void FixedUpdate(const Time& time) override { Tick(FramePhase::FixedUpdate, time); }
    void Update(const Time& time) override { Tick(FramePhase::Update, time); }
    void LateUpdate(const Time& time) override { Tick(FramePhase::LateUpdate, time); }
    void EndOfFrame(const Time& time) override { Tick(FramePhase::EndOfFrame, time); }

private:
    struct Task {
        FramePhase phase;
        Step step;
        bool alive = true;
    };
    struct LifetimeBinding {
        std::weak_ptr<void> lifetime;
        Disposable subscription;
    };

    void Tick(FramePhase phase, const Time& time);
    void DisposeExpiredBindings();

    std::vector<std::shared_ptr<Task>> m_tasks;
    std::vector<LifetimeBinding> m_bindings;
    std::int64_t m_lastTickedFrame = -1;
};

} // namespace engine
