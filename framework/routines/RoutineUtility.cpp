/*
 * Coroutines that advance once a frame to drive a timed callback, wait for a click or delay an
 * action. Empty callbacks are skipped, but the waiting still takes place.
 */
#include "framework/routines/RoutineUtility.h"

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"

namespace framework {

engine::Routine RoutineUtility::LerpRoutine(std::function<void(float)> callback, float animationTime) {
    const engine::Engine* running = engine::Engine::Current();
    // Without a running engine there is no clock, so the routine goes straight to the final call
    // with 1.
    if (animationTime > 0.0f && running != nullptr) {
        const engine::Time& time = running->GetTime();
        const double start = time.RealtimeSinceStart();
        while (true) {
            co_await engine::NextFrame();
            // With a time of 2, half a second after the start gives 0.25.
            const double share = (time.RealtimeSinceStart() - start) / static_cast<double>(animationTime);
            if (share >= 1.0) {
                break;
            }
            if (callback) {
                callback(static_cast<float>(share));
            }
        }
    }
    if (callback) {
        callback(1.0f);
    }
}

engine::Routine RoutineUtility::WaitForClick(const engine::InputSystem& input) {
    bool pressed = false;
    while (true) {
        // The press is remembered across frames, so a release counts only once a press has been
        // seen.
        pressed = pressed || input.GetPointerDown(0);
        if (pressed && input.GetPointerUp(0)) {
            co_return;
        }
        co_await engine::NextFrame();
    }
}

engine::Routine RoutineUtility::CallActionDelayRoutine(float delay, std::function<void()> onFinished) {
    if (delay > 0.0f) {
        co_await engine::WaitForSeconds(delay);
    }
    if (onFinished) {
        onFinished();
    }
}

} // namespace framework
