/*
 * Turns calendar fields and ISO-8601 text into tick counts and back, and moves times between UTC
 * and local. Dates pass through a day number counted from 0001-01-01, and the time of day is the
 * remainder within a day. Zone offsets come from the current DateTimeClock, so local results,
 * including local text, depend on the clock set at the time of the call. The tick constructor
 * clamps what the arithmetic here produces.
 */
#include "engine/time/DateTime.h"

#include "engine/log/Log.h"
#include "engine/time/DateTimeClock.h"
#include "engine/time/DigitScanner.h"

#include <cstdio>
#include <string>

namespace engine {

namespace {

/// Days from 0001-01-01 to 1970-01-01, the epoch of the civil-date arithmetic below.
constexpr std::int64_t DaysToUnixEpoch = 719'162;

struct CivilDate {
    int year;
    int month;
    int day;
};

/// Days since 0001-01-01 of a proleptic Gregorian date (eras of 400 years, March-based years).
std::int64_t DayNumber(int year, int month, int day) {
    // January and February count as the last months of the year before, which puts the leap day at
    // the very end of a year, where it shifts no other month.
    const std::int64_t y = year - (month <= 2 ? 1 : 0);
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yearOfEra = y - era * 400;
    // Five months from March span 153 days, so the integer division yields each month's start: 0
    // for March, 31 for April, 306 for January.
    const std::int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 719468 is the day count from 0000-03-01 to 1970-01-01. For 0001-01-01 the era is 0 and
    // dayOfEra is 306, so the result is 306 - 719468 + 719162 = 0.
    return era * 146097 + dayOfEra - 719468 + DaysToUnixEpoch;
}

// The inverse of DayNumber, undoing its steps in reverse order: era, year of era, day of year,
// then month and day.
CivilDate DateOfDayNumber(std::int64_t dayNumber) {
    const std::int64_t z = dayNumber - DaysToUnixEpoch + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t dayOfEra = z - era * 146097;
    // Takes the leap days out before dividing by 365. The last day of an era, 146096, gives
    // (146096 - 100 + 4 - 1) / 365 = 399; without the final term it would give 400.
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t monthIndex = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    const int month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    const int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day};
}

bool IsValidDate(std::int64_t year, std::int64_t month, std::int64_t day) {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DateTime::DaysInMonth(static_cast<int>(year), static_cast<int>(month));
}

/// The offset of local time at a local wall-clock time, found through the UTC instant it stands for.
TimeSpan OffsetAtLocal(std::int64_t localTicks) {
    // The clock expects a UTC instant, which is not known yet. The inner lookup treats the local
    // ticks as UTC to get a first offset, and the outer one asks again at the corrected instant.
    // With +02:00, local 12:00 is looked up at 12:00 and then at 10:00.
    const DateTimeClock& clock = DateTimeClock::Current();
    return clock.UtcOffset(localTicks - clock.UtcOffset(localTicks).Ticks());
}

} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : m_kind(kind) {
    if (!IsValidDate(year, month, day) || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 ||
        second > 59 || millisecond < 0 || millisecond > 999) {
        Log::Error("DateTime: " + std::to_string(year) + "-" + std::to_string(month) + "-" +
                   std::to_string(day) + " " + std::to_string(hour) + ":" + std::to_string(minute) + ":" +
                   std::to_string(second) + "." + std::to_string(millisecond) +
                   " is not a valid date and time; using 0001-01-01");
        // The ticks keep their default of 0, but the kind passed in stays set.
        return;
    }
    m_ticks = DayNumber(year, month, day) * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
              minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
              millisecond * TimeSpan::TicksPerMillisecond;
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

DateTime DateTime::UtcNow() {
    return DateTime(DateTimeClock::Current().UtcNowTicks(), DateTimeKind::Utc);
}

bool DateTime::IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) {
        // Keeps the table index below within bounds.
        return 0;
    }
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

int DateTime::Year() const {
    // Ticks are never negative, so the division rounds down to the whole day.
    return DateOfDayNumber(m_ticks / TimeSpan::TicksPerDay).year;
}
int DateTime::Month() const {
    return DateOfDayNumber(m_ticks / TimeSpan::TicksPerDay).month;
}
int DateTime::Day() const {
    return DateOfDayNumber(m_ticks / TimeSpan::TicksPerDay).day;
}

DateTime DateTime::ToUniversalTime() const {
    if (m_kind == DateTimeKind::Utc) {
        return *this;
    }
    // These ticks are local, so the offset needs the two-step lookup; ToLocalTime starts from UTC
    // ticks and can ask the clock directly.
    return DateTime(m_ticks - OffsetAtLocal(m_ticks).Ticks(), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (m_kind == DateTimeKind::Local) {
        return *this;
    }
    return DateTime(m_ticks + DateTimeClock::Current().UtcOffset(m_ticks).Ticks(), DateTimeKind::Local);
}

DateTime DateTime::AddTicks(std::int64_t ticks) const {
    std::int64_t sum = 0;
    // Catches sums that do not fit 64 bits. Sums that fit but leave the date range are clamped by
    // the constructor.
    if (__builtin_add_overflow(m_ticks, ticks, &sum)) {
        sum = ticks < 0 ? 0 : MaxTicks;
    }
    return DateTime(sum, m_kind);
}

std::string DateTime::ToString() const {
    const CivilDate date = DateOfDayNumber(m_ticks / TimeSpan::TicksPerDay);
    char buffer[48];
    int length = std::snprintf(buffer, sizeof(buffer), "%04d-%02d-%02dT%02d:%02d:%02d", date.year, date.month,
                               date.day, Hour(), Minute(), Second());
    int fraction = static_cast<int>(m_ticks % TimeSpan::TicksPerSecond);
    // Zero must skip this block, as the loop would never end on it. For 0.05 s the fraction 500000
    // shrinks to 5 with digits at 2, and the zero padding prints ".05".
    if (fraction > 0) {
        int digits = 7;
        while (fraction % 10 == 0) {
            fraction /= 10;
            --digits;
        }
        length += std::snprintf(buffer + length, sizeof(buffer) - length, ".%0*d", digits, fraction);
    }
    if (m_kind == DateTimeKind::Utc) {
        // This overwrites the terminating null, which is why the string is built from an explicit
        // length.
        buffer[length++] = 'Z';
    } else if (m_kind == DateTimeKind::Local) {
        const std::int64_t offsetMinutes = OffsetAtLocal(m_ticks).Ticks() / TimeSpan::TicksPerMinute;
        // The sign is written separately, so -90 minutes prints as "-01:30".
        const std::int64_t magnitude = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
        length += std::snprintf(buffer + length, sizeof(buffer) - length, "%c%02d:%02d",
                                offsetMinutes < 0 ? '-' : '+', static_cast<int>(magnitude / 60),
                                static_cast<int>(magnitude % 60));
    }
    return std::string(buffer, static_cast<std::size_t>(length));
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    DigitScanner scan(text);
    std::int64_t year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, fraction = 0;
    if (!scan.ReadDigits(4, 4, year) || !scan.Consume('-') || !scan.ReadDigits(2, 2, month) ||
        !scan.Consume('-') || !scan.ReadDigits(2, 2, day) || !scan.Consume('T') ||
        !scan.ReadDigits(2, 2, hour) || !scan.Consume(':') || !scan.ReadDigits(2, 2, minute) ||
        !scan.Consume(':') || !scan.ReadDigits(2, 2, second)) {
        return std::nullopt;
    }
    if (!scan.ReadOptionalFraction(fraction)) {
        return std::nullopt;
    }
    // ReadDigits yields no negative values, so only the upper limits of the time fields need
    // testing.
    if (!IsValidDate(year, month, day) || hour > 23 || minute > 59 || second > 59) {
        return std::nullopt;
    }
    const std::int64_t ticks =
        DayNumber(static_cast<int>(year), static_cast<int>(month), static_cast<int>(day)) *
            TimeSpan::TicksPerDay +
        hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
        second * TimeSpan::TicksPerSecond + fraction;
    if (scan.AtEnd()) {
        return DateTime(ticks);
    }
    if (scan.Consume('Z')) {
        return scan.AtEnd() ? std::optional(DateTime(ticks, DateTimeKind::Utc)) : std::nullopt;
    }
    // The sign has to be noted before Consume steps over it.
    const bool negative = scan.Peek('-');
    std::int64_t offsetHours = 0, offsetMinutes = 0;
    if (!(scan.Consume('+') || scan.Consume('-')) || !scan.ReadDigits(2, 2, offsetHours) ||
        !scan.Consume(':') || !scan.ReadDigits(2, 2, offsetMinutes) || !scan.AtEnd() || offsetHours > 14 ||
        offsetMinutes > 59) {
        return std::nullopt;
    }
    const std::int64_t offset = (offsetHours * 60 + offsetMinutes) * TimeSpan::TicksPerMinute;
    // Local time minus offset is UTC: 12:00+02:00 becomes 10:00 UTC. The result then takes the
    // current clock's offset, not the one in the text.
    return DateTime(ticks - (negative ? -offset : offset), DateTimeKind::Utc).ToLocalTime();
}

} // namespace engine
