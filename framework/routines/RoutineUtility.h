#pragma once

#include "engine/routines/Routine.h"

#include <functional>

namespace engine {
class InputSystem;
}

namespace framework {

/// Frame-stepped routines for a caller to run on its own component (stopping the owner stops them).
class RoutineUtility {
public:
    /// Calls back once a frame with the share of animationTime passed in real time, below 1, then with
    /// exactly 1 and ends; a duration of 0 or less calls 1 at once. Pausing game time does not stop it.
    static engine::Routine LerpRoutine(std::function<void(float)> callback, float animationTime);
    /// Ends once the first pointer has gone down and then up (both in one frame ends in that frame).
    static engine::Routine WaitForClick(const engine::InputSystem& input);
    /// Waits the seconds of game time when above 0, then calls onFinished when set.
    static engine::Routine CallActionDelayRoutine(float delay, std::function<void()> onFinished);
};

} // namespace framework
