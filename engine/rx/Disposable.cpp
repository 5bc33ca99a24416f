/*
 * Runs a dispose action at most once across all copies of a handle, which share one state. AddTo
 * gives such a copy to a composite or to the current scheduler, so either can end the subscription
 * later.
 */
#include "engine/rx/Disposable.h"

#include "engine/log/Log.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/ReactiveScheduler.h"

namespace engine {

Disposable::Disposable(std::function<void()> onDispose)
    : m_state(std::make_shared<State>(State{std::move(onDispose), false})) {}

void Disposable::Dispose() {
    if (!m_state || m_state->disposed) {
        return;
    }
    // Set before the action runs, so a Dispose made from inside it returns at once.
    m_state->disposed = true;
    // Moved out first so the action may drop the last copy of this handle while it runs.
    auto action = std::move(m_state->onDispose);
    m_state->onDispose = nullptr;
    if (action) {
        action();
    }
}

bool Disposable::IsDisposed() const {
    return !m_state || m_state->disposed;
}

Disposable Disposable::AddTo(std::weak_ptr<void> lifetime) {
    if (lifetime.expired()) {
        Dispose();
        return *this;
    }
    ReactiveScheduler* scheduler = ReactiveScheduler::Current();
    // Without a scheduler the subscription stays active and ends only through an explicit Dispose.
    if (scheduler == nullptr) {
        Log::Warning("Disposable::AddTo: no current ReactiveScheduler; the subscription is not bound to its "
                     "owner's lifetime");
        return *this;
    }
    scheduler->BindToLifetime(std::move(lifetime), *this);
    return *this;
}

Disposable Disposable::AddTo(CompositeDisposable& composite) {
    composite.Add(*this);
    return *this;
}

} // namespace engine
