#pragma once

#include <coroutine>
#include <utility>

#include "engine/routines/RoutinePromise.h"
#include "engine/routines/RoutineWait.h"

namespace engine {

/// Return type of a frame-stepped routine:
///   engine::Routine Blink() { while (true) { Toggle(); co_await engine::WaitForSeconds(0.5f); } }
///   StartRoutine(Blink());
/// A routine does nothing until started; a Routine that is never started frees its frame.
class Routine {
public:
    using promise_type = RoutinePromise;

    Routine() = default;
    explicit Routine(std::coroutine_handle<RoutinePromise> coroutine) : m_coroutine(coroutine) {}
    Routine(Routine&& other) noexcept : m_coroutine(std::exchange(other.m_coroutine, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            m_coroutine = std::exchange(other.m_coroutine, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(m_coroutine); }
    /// Hands the coroutine over to the runner.
    std::coroutine_handle<RoutinePromise> Release() { return std::exchange(m_coroutine, {}); }

private:
    void Reset() {
        if (m_coroutine) {
            std::exchange(m_coroutine, {}).destroy();
        }
    }

    std::coroutine_handle<RoutinePromise> m_coroutine;
};

/// Awaiting a Routine value runs it as a child with the same owner and waits until it ends.
class ChildRoutineWait {
public:
    explicit ChildRoutineWait(Routine child) : m_child(std::move(child)) {}
    bool await_ready() const noexcept { return !m_child.Valid(); }
    bool await_suspend(std::coroutine_handle<RoutinePromise> coroutine);
    void await_resume() const noexcept {}

private:
    Routine m_child;
};

inline Routine RoutinePromise::get_return_object() noexcept {
    return Routine(std::coroutine_handle<RoutinePromise>::from_promise(*this));
}

template <typename A>
decltype(auto) RoutinePromise::await_transform(A&& awaitable) {
    using Awaited = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<Awaited, Routine>) {
        return ChildRoutineWait(std::move(awaitable));
    } else if constexpr (std::is_same_v<Awaited, RoutineWait>) {
        return std::forward<A>(awaitable);
    } else {
        static_assert(DoneSource<Awaited>,
                      "a routine awaits engine waits, routines, or something with IsDone()");
        return WaitUntilDone(std::forward<A>(awaitable));
    }
}

} // namespace engine
