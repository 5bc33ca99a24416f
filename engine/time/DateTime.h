#pragma once

#include "engine/time/TimeSpan.h"

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Whether a DateTime is UTC, local time, or of no stated zone.
enum class DateTimeKind { Unspecified, Utc, Local };

/// A date and time of day as 100-nanosecond ticks since 0001-01-01T00:00:00 (proleptic Gregorian),
/// up to the end of the year 9999, with its kind. The default value is the zero date.
class DateTime {
public:
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;

    constexpr DateTime() = default;
    /// Ticks outside the range clamp to it.
    constexpr explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
        : m_ticks(ticks < 0 ? 0 : (ticks > MaxTicks ? MaxTicks : ticks)), m_kind(kind) {}
    /// An impossible date (month 13, 30 February, hour 24 ...) logs and gives the zero date.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static constexpr DateTime MinValue() { return DateTime(); }
    static constexpr DateTime MaxValue() { return DateTime(MaxTicks); }
    /// Local time now, from the clock in use (DateTimeClock::Current).
    static DateTime Now();
    /// UTC now, from the clock in use.
    static DateTime UtcNow();

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    constexpr std::int64_t Ticks() const { return m_ticks; }
    constexpr DateTimeKind Kind() const { return m_kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(m_ticks / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(m_ticks / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(m_ticks / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(m_ticks / TimeSpan::TicksPerMillisecond % 1000); }
    TimeSpan TimeOfDay() const { return TimeSpan(m_ticks % TimeSpan::TicksPerDay); }
    /// The same instant as UTC; an unspecified time is taken to be local.
    DateTime ToUniversalTime() const;
    /// The same instant as local time; an unspecified time is taken to be UTC.
    DateTime ToLocalTime() const;

    DateTime AddTicks(std::int64_t ticks) const;
    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    /// Results beyond the range clamp to it; the kind is kept.
    DateTime operator+(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime operator-(TimeSpan span) const { return AddTicks(-span.Ticks()); }
    TimeSpan operator-(DateTime other) const { return TimeSpan(m_ticks - other.m_ticks); }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
    /// Compares the ticks only, whatever the kinds.
    constexpr bool operator==(const DateTime& other) const { return m_ticks == other.m_ticks; }
    constexpr std::strong_ordering operator<=>(const DateTime& other) const {
        return m_ticks <=> other.m_ticks;
    }

    /// ISO-8601 as saved data writes it: "2024-05-01T10:20:30.25Z" (UTC), "...+02:00" (local, the offset of
    /// the clock in use), nothing after the seconds for an unspecified kind; up to seven fraction digits
    /// with trailing zeros cut. The zero date reads "0001-01-01T00:00:00".
    std::string ToString() const;
    /// Reads the form ToString writes: "Z" gives UTC, an offset gives that instant as local time,
    /// no zone gives an unspecified time. Empty when the text is not such a date.
    static std::optional<DateTime> Parse(std::string_view text);

private:
    std::int64_t m_ticks = 0;
    DateTimeKind m_kind = DateTimeKind::Unspecified;
};

} // namespace engine
