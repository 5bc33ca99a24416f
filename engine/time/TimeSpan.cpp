/*
 * Converts between tick counts, floating-point seconds and text. The header's FromMilliseconds to
 * FromDays scale their input and end up in FromSeconds, so rounding and clamping happen in one
 * place. Out-of-range seconds clamp, while Parse answers unreadable or too large text with an
 * empty optional. ToString and Parse share one layout, so a change to either has to be matched in
 * the other.
 */
#include "engine/time/TimeSpan.h"

#include "engine/time/DigitScanner.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace engine {

TimeSpan TimeSpan::FromSeconds(double seconds) {
    const double ticks = std::round(seconds * static_cast<double>(TicksPerSecond));
    // The largest 64-bit integer has no exact double, so the comparison uses a round number a
    // little below 2^63, about 9.22e18. The cast at the end then stays within range.
    constexpr double limit = 9.2e18; // just inside the 64-bit range
    // NaN fails both comparisons below and would reach the cast, where the result is undefined, so
    // it becomes a zero span here.
    if (std::isnan(ticks)) {
        return TimeSpan();
    }
    if (ticks >= limit) {
        return TimeSpan(std::numeric_limits<std::int64_t>::max());
    }
    if (ticks <= -limit) {
        return TimeSpan(std::numeric_limits<std::int64_t>::min());
    }
    return TimeSpan(static_cast<std::int64_t>(ticks));
}

std::string TimeSpan::ToString() const {
    const bool negative = m_ticks < 0;
    // Work on the magnitude without overflowing at the minimum value.
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(m_ticks) : static_cast<std::uint64_t>(m_ticks);
    const std::uint64_t days = magnitude / TicksPerDay;
    const std::uint64_t rest = magnitude % TicksPerDay;
    const unsigned hours = static_cast<unsigned>(rest / TicksPerHour);
    const unsigned minutes = static_cast<unsigned>(rest / TicksPerMinute % 60);
    const unsigned seconds = static_cast<unsigned>(rest / TicksPerSecond % 60);
    const unsigned fraction = static_cast<unsigned>(rest % TicksPerSecond);

    char buffer[48];
    int length = 0;
    if (negative) {
        buffer[length++] = '-';
    }
    if (days > 0) {
        length += std::snprintf(buffer + length, sizeof(buffer) - length, "%llu.",
                                static_cast<unsigned long long>(days));
    }
    length +=
        std::snprintf(buffer + length, sizeof(buffer) - length, "%02u:%02u:%02u", hours, minutes, seconds);
    if (fraction > 0) {
        // Padding to seven digits keeps the place value: 500 ticks print as ".0000500".
        length += std::snprintf(buffer + length, sizeof(buffer) - length, ".%07u", fraction);
    }
    return std::string(buffer, static_cast<std::size_t>(length));
}

std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) {
    DigitScanner scan(text);
    const bool negative = scan.Consume('-');
    // The first number is days or hours depending on what follows: "1.02:03" gives day 1 and hour
    // 2, "02:03" gives hour 2. Eight digits are enough for the 10675199 whole days the range
    // holds.
    std::int64_t first = 0;
    if (!scan.ReadDigits(1, 8, first)) {
        return std::nullopt;
    }
    std::int64_t days = 0;
    std::int64_t hours = first;
    if (scan.Consume('.')) {
        days = first;
        if (!scan.ReadDigits(1, 2, hours)) {
            return std::nullopt;
        }
    }
    std::int64_t minutes = 0;
    std::int64_t seconds = 0;
    std::int64_t fraction = 0;
    if (!scan.Consume(':') || !scan.ReadDigits(1, 2, minutes)) {
        return std::nullopt;
    }
    if (scan.Consume(':')) {
        if (!scan.ReadDigits(1, 2, seconds)) {
            return std::nullopt;
        }
        if (!scan.ReadOptionalFraction(fraction)) {
            return std::nullopt;
        }
    }
    // Hours stop at 23 even without days, so "24:00" is refused and has to be written "1.00:00".
    if (!scan.AtEnd() || hours > 23 || minutes > 59 || seconds > 59) {
        return std::nullopt;
    }
    std::int64_t ticks = 0;
    const std::int64_t timeOfDay =
        hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond + fraction;
    // Eight digits can name more days than 64 bits of ticks hold, such as 99999999, so both steps
    // are checked.
    if (__builtin_mul_overflow(days, TicksPerDay, &ticks) ||
        __builtin_add_overflow(ticks, timeOfDay, &ticks)) {
        return std::nullopt;
    }
    return TimeSpan(negative ? -ticks : ticks);
}

} // namespace engine
