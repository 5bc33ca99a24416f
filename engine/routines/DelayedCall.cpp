/*
 * Even a wait of zero seconds puts the callback in a later frame.
 */
#include "engine/routines/DelayedCall.h"

namespace engine {

Routine DelayedCall(std::function<void()> callback, float seconds, TimeKind clock) {
    co_await WaitForSeconds(seconds, clock);
    if (callback) {
        callback();
    }
}

} // namespace engine
