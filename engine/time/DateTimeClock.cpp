/*
 * Supplies the operating system's time and zone as the default clock and holds the pointer to the
 * clock in use. DateTime reaches either one through Current, and SetCurrent swaps the pointer
 * without taking ownership.
 */
#include "engine/time/DateTimeClock.h"

#include <chrono>
#include <ctime>

namespace engine {

namespace {

/// Ticks from 0001-01-01 to the Unix epoch.
constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

/// Wall clock and time zone of the operating system.
class SystemDateTimeClock final : public DateTimeClock {
public:
    std::int64_t UtcNowTicks() const override {
        const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
        // One tick is 100 ns, hence the division.
        return UnixEpochTicks +
               std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count() / 100;
    }

    TimeSpan UtcOffset(std::int64_t utcTicks) const override {
        const std::time_t seconds =
            static_cast<std::time_t>((utcTicks - UnixEpochTicks) / TimeSpan::TicksPerSecond);
        std::tm local{};
        // If the conversion fails, local time is taken to equal UTC.
        if (localtime_r(&seconds, &local) == nullptr) {
            return TimeSpan();
        }
        // The field tm_gmtoff holds seconds east of UTC, with daylight saving included.
        return TimeSpan(static_cast<std::int64_t>(local.tm_gmtoff) * TimeSpan::TicksPerSecond);
    }
};

const SystemDateTimeClock systemClock;
const DateTimeClock* currentClock = &systemClock;

} // namespace

const DateTimeClock& DateTimeClock::Current() {
    return *currentClock;
}

const DateTimeClock* DateTimeClock::SetCurrent(const DateTimeClock* clock) {
    const DateTimeClock* previous = currentClock;
    currentClock = clock != nullptr ? clock : &systemClock;
    // Handing this pointer back to SetCurrent restores the earlier clock.
    return previous;
}

} // namespace engine
