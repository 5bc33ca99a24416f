/*
 * Passes a suspending wait to the runner that started the routine, found through the coroutine's
 * promise.
 */
#include "engine/routines/RoutineWait.h"

#include "engine/routines/RoutineRunner.h"

namespace engine {

void RoutineWait::await_suspend(std::coroutine_handle<RoutinePromise> coroutine) {
    RoutineState& state = *coroutine.promise().State();
    state.runner->Suspend(state, *this);
}

} // namespace engine
