#pragma once

#include "engine/time/TimeSpan.h"

#include <cstdint>

namespace engine {

/// Where DateTime::Now and UtcNow read the time from. The system clock is the default; tests
/// put a ManualDateTimeClock in its place so dates are reproducible.
class DateTimeClock {
public:
    virtual ~DateTimeClock() = default;

    /// The current UTC time as ticks since 0001-01-01T00:00:00.
    virtual std::int64_t UtcNowTicks() const = 0;
    /// How far local time is ahead of UTC at the given UTC instant (ticks since 0001-01-01).
    virtual TimeSpan UtcOffset(std::int64_t utcTicks) const = 0;

    /// The clock in use.
    static const DateTimeClock& Current();
    /// Puts a clock in use (null restores the system clock) and returns the one it replaces.
    /// The caller keeps the clock alive while it is in use.
    static const DateTimeClock* SetCurrent(const DateTimeClock* clock);
};

} // namespace engine
