#pragma once

#include <coroutine>
#include <type_traits>
#include <utility>

namespace engine {

class Routine;
class RoutineWait;
struct RoutineState;

/// Which pass of the frame loop resumes a waiting routine.
enum class RoutinePhase { Frame, EndOfFrame };

/// Promise of engine::Routine. Routines start suspended and run only when a RoutineRunner starts
/// them; they can await only the engine's waits, other routines and things with IsDone(), so every
/// suspension is one the runner knows how to resume.
class RoutinePromise {
public:
    Routine get_return_object() noexcept;
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    /// Logs the exception; the routine ends and the frame goes on.
    void unhandled_exception() noexcept;

    template <typename A>
    decltype(auto) await_transform(A&& awaitable);

    RoutineState* State() const { return m_state; }
    void SetState(RoutineState* state) { m_state = state; }

private:
    RoutineState* m_state = nullptr;
};

} // namespace engine
