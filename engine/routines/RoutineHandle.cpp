/*
 * Locks the weak state on each call, so a routine the runner has dropped reads as done.
 */
#include "engine/routines/RoutineHandle.h"

#include "engine/routines/RoutineRunner.h"

namespace engine {

bool RoutineHandle::IsRunning() const {
    const auto state = m_state.lock();
    return state != nullptr && !state->finished;
}

void RoutineHandle::Stop() const {
    if (const auto state = m_state.lock()) {
        state->runner->Stop(*state);
    }
}

} // namespace engine
