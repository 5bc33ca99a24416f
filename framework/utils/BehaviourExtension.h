#pragma once

#include "engine/core/Component.h"
#include "engine/routines/RoutineHandle.h"

namespace framework {

/// Stops a routine through a reference that may be empty, and clears the reference.
class BehaviourExtension {
public:
    static void TryStopRoutine(engine::Component& owner, engine::RoutineHandle& routine) {
        if (routine.IsRunning()) {
            owner.StopRoutine(routine);
        }
        routine = {};
    }
};

} // namespace framework
