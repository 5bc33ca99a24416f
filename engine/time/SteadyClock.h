#pragma once

#include <chrono>

#include "engine/time/Clock.h"

namespace engine {

/// Wall-clock frame lengths from the monotonic clock, for the window.
class SteadyClock final : public Clock {
public:
    SteadyClock() : m_last(std::chrono::steady_clock::now()) {}
    float NextDelta() override {
        const auto now = std::chrono::steady_clock::now();
        const std::chrono::duration<float> elapsed = now - m_last;
        m_last = now;
        return elapsed.count();
    }

private:
    std::chrono::steady_clock::time_point m_last;
};

} // namespace engine
