#pragma once

#include "engine/time/DateTimeClock.h"

namespace engine {

/// A clock that only moves when told to, with a fixed local offset; puts itself in use while it lives.
class ManualDateTimeClock final : public DateTimeClock {
public:
    explicit ManualDateTimeClock(std::int64_t utcTicks, TimeSpan utcOffset = TimeSpan())
        : m_utcTicks(utcTicks), m_utcOffset(utcOffset), m_previous(SetCurrent(this)) {}
    ~ManualDateTimeClock() override { SetCurrent(m_previous); }
    ManualDateTimeClock(const ManualDateTimeClock&) = delete;
    ManualDateTimeClock& operator=(const ManualDateTimeClock&) = delete;

    std::int64_t UtcNowTicks() const override { return m_utcTicks; }
    TimeSpan UtcOffset(std::int64_t) const override { return m_utcOffset; }

    void SetUtcNowTicks(std::int64_t utcTicks) { m_utcTicks = utcTicks; }
    void Advance(TimeSpan span) { m_utcTicks += span.Ticks(); }
    void SetUtcOffset(TimeSpan offset) { m_utcOffset = offset; }

private:
    std::int64_t m_utcTicks;
    TimeSpan m_utcOffset;
    const DateTimeClock* m_previous;
};

} // namespace engine
