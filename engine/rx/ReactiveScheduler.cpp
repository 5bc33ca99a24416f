/*
 * Keeps frame-loop steps and lifetime bindings in two lists and works through both in Tick, which
 * the phase overrides call. Each tick records the frame, ends subscriptions whose owner is gone,
 * runs the live steps of its phase and last erases dead tasks. Ending a task only clears its alive
 * flag, so the list never shrinks while it is being walked.
 */
#include "engine/rx/ReactiveScheduler.h"

#include "engine/core/Engine.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace engine {

ReactiveScheduler* ReactiveScheduler::Current() {
    if (ReactiveScheduler* scoped = CurrentScope<ReactiveScheduler>::Get()) {
        return scoped;
    }
    Engine* engine = Engine::Current();
    return engine != nullptr ? &engine->System<ReactiveScheduler>() : nullptr;
}

ReactiveScheduler::~ReactiveScheduler() {
    // Steps hold the observers' callbacks; dropping them here breaks capture cycles.
    for (auto& task : m_tasks) {
        task->alive = false;
        task->step = nullptr;
    }
}

Disposable ReactiveScheduler::Schedule(FramePhase phase, Step step) {
    auto task = std::make_shared<Task>(Task{phase, std::move(step), true});
    m_tasks.push_back(task);
    std::weak_ptr<Task> weak = task;
    // The handle holds the task weakly, so disposing it after the task was erased does nothing.
    return Disposable([weak] {
        if (auto alive = weak.lock()) {
            alive->alive = false;
        }
    });
}

void ReactiveScheduler::BindToLifetime(std::weak_ptr<void> lifetime, Disposable subscription) {
    m_bindings.push_back(LifetimeBinding{std::move(lifetime), std::move(subscription)});
}

void ReactiveScheduler::Tick(FramePhase phase, const Time& time) {
    m_lastTickedFrame = time.FrameCount();
    DisposeExpiredBindings();
    // Tasks scheduled by a step start with the next tick: only those present now run.
    const std::size_t count = m_tasks.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The copy keeps the task valid if its step calls Schedule and the push_back reallocates
        // m_tasks.
        std::shared_ptr<Task> task = m_tasks[i];
        if (task->alive && task->phase == phase && !task->step(time)) {
            task->alive = false;
        }
    }
    // This covers tasks of every phase: a LateUpdate task disposed during Update is erased at the
    // end of that Update tick.
    std::erase_if(m_tasks, [](const std::shared_ptr<Task>& task) { return !task->alive; });
}

void ReactiveScheduler::DisposeExpiredBindings() {
    std::vector<Disposable> expired;
    std::erase_if(m_bindings, [&expired](LifetimeBinding& binding) {
        if (binding.subscription.IsDisposed()) {
            return true;
        }
        if (binding.lifetime.expired()) {
            expired.push_back(binding.subscription);
            return true;
        }
        return false;
    });
    // Disposed after the sweep: a dispose action may bind new subscriptions.
    for (auto& subscription : expired) {
        subscription.Dispose();
    }
}

} // namespace engine
