#pragma once

#include <chrono>

namespace engine {

/// Keeps a loop to a frame rate by waiting out what is left of each frame, for windows whose driver
/// does not wait for the vertical blank: without it the loop spins a core flat out. A loop that falls
/// behind starts counting afresh instead of racing to catch up.
class FrameLimiter {
public:
    using Clock = std::chrono::steady_clock;

    explicit FrameLimiter(int framesPerSecond);

    /// How long to wait at `now` for the current frame to take its share; the next frame starts then.
    Clock::duration Delay(Clock::time_point now);
    /// Sleeps for Delay(now).
    void Wait();

private:
    Clock::duration m_frame;
    Clock::time_point m_next{};
};

} // namespace engine
