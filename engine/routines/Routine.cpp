/*
 * Logs what a routine throws and runs awaited routines as children of the one that awaits them.
 */
#include "engine/routines/Routine.h"

#include "engine/log/Log.h"
#include "engine/routines/RoutineRunner.h"

namespace engine {

void RoutinePromise::unhandled_exception() noexcept {
    const std::string owner = m_state != nullptr && !m_state->owner.name.empty() ? m_state->owner.name : "-";
    try {
        // Rethrown only to learn its type; the handlers here keep it from leaving this noexcept
        // function.
        throw;
    } catch (const std::exception& error) {
        Log::Exception("Routine of '" + owner + "': " + error.what());
    } catch (...) {
        Log::Exception("Routine of '" + owner + "': unknown exception");
    }
}

bool ChildRoutineWait::await_suspend(std::coroutine_handle<RoutinePromise> coroutine) {
    RoutineState& parent = *coroutine.promise().State();
    const RoutineHandle child = parent.runner->Start(std::move(m_child), parent.owner);
    // A child that ends without waiting lets the parent go on in the same frame.
    if (child.IsDone()) {
        return false;
    }
    parent.runner->SuspendUntil(parent, [child] { return child.IsDone(); });
    return true;
}

} // namespace engine
