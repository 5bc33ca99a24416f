#pragma once

namespace engine {

/// Where the frame loop takes each frame's real length from.
class Clock {
public:
    virtual ~Clock() = default;
    /// Real seconds since the previous call (the first call: since the clock was made).
    virtual float NextDelta() = 0;
};

} // namespace engine
