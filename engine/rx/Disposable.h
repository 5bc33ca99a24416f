#pragma once

#include <functional>
#include <memory>

namespace engine {

class CompositeDisposable;

/// A handle that ends a subscription (or any resource) once. Copies share the same
/// subscription; dropping the handle does not end it, Dispose() does.
class Disposable {
public:
    /// An empty handle: already disposed, Dispose() does nothing.
    Disposable() = default;
    explicit Disposable(std::function<void()> onDispose);

    /// Runs the dispose action the first time; safe to call from inside the subscription's
    /// own callback and any number of times.
    void Dispose();
    bool IsDisposed() const;

    /// Disposes this handle when the lifetime expires (the owner object was destroyed);
    /// the current reactive scheduler checks it every frame phase. An expired lifetime
    /// disposes at once.
    Disposable AddTo(std::weak_ptr<void> lifetime);
    /// Hands the handle to a composite, which disposes it with the others.
    Disposable AddTo(CompositeDisposable& composite);

private:
    struct State {
        std::function<void()> onDispose;
        bool disposed = false;
    };

    std::shared_ptr<State> m_state;
};

} // namespace engine
