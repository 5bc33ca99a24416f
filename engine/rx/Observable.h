#pragma once

#include "engine/rx/FramePhase.h"
#include "engine/rx/Stream.h"
#include "engine/time/TimeKind.h"

#include <cstdint>

namespace engine {

/// Streams that run on the frame loop of the current ReactiveScheduler, resolved when
/// they are subscribed. Timers count in the update phase from the first tick after subscribing.
class Observable {
public:
    /// Sends 0 once the given seconds have passed on the clock, then completes.
    static Stream<std::int64_t> Timer(float seconds, TimeKind clock = TimeKind::Scaled);
    /// Sends 0, 1, 2, ... once per period that passes on the clock (several in one long
    /// frame); a period of 0 or less sends once per frame.
    static Stream<std::int64_t> Interval(float period, TimeKind clock = TimeKind::Scaled);
    /// Sends the frame count in every update phase.
    static Stream<std::int64_t> EveryUpdate();
    /// Sends the frame count at every end of frame.
    static Stream<std::int64_t> EveryEndOfFrame();
    /// Sends the frame count once, in the given phase of the frame after the one it was
    /// subscribed in, then completes.
    static Stream<std::int64_t> NextFrame(FramePhase phase = FramePhase::Update);
};

} // namespace engine
