/*
 * Paces a loop against scheduled frame starts: Delay works out the wait and advances the schedule,
 * and Wait sleeps for it.
 */
#include "engine/platform/FrameLimiter.h"

#include <algorithm>
#include <thread>

namespace engine {

// Rates below 1 count as 1, which avoids dividing by zero.
FrameLimiter::FrameLimiter(int framesPerSecond)
    : m_frame(std::chrono::duration_cast<Clock::duration>(
          std::chrono::duration<double>(1.0 / static_cast<double>(std::max(framesPerSecond, 1))))) {}

FrameLimiter::Clock::duration FrameLimiter::Delay(Clock::time_point now) {
    if (m_next == Clock::time_point{} || now >= m_next + m_frame) {
        // The first frame, or more than a frame late: this frame starts now.
        m_next = now + m_frame;
        return Clock::duration::zero();
    }
    const Clock::duration wait = std::max(m_next - now, Clock::duration::zero());
    // Stepping from the schedule rather than from now stops drift: with 10 ms frames due at 100, a
    // call at 103 waits 0 and sets 110.
    m_next += m_frame;
    return wait;
}

void FrameLimiter::Wait() {
    const Clock::duration wait = Delay(Clock::now());
    if (wait > Clock::duration::zero()) {
        std::this_thread::sleep_for(wait);
    }
}

} // namespace engine
