#pragma once

#include <functional>

#include "engine/routines/Routine.h"
#include "engine/time/TimeKind.h"

namespace engine {

/// A routine that waits the seconds on the given clock, then calls back once.
Routine DelayedCall(std::function<void()> callback, float seconds, TimeKind clock = TimeKind::Scaled);

} // namespace engine
