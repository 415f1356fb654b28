/*
 * Holds a signed duration as one 64-bit tick count, from which the components, totals, ordering
 * and arithmetic are derived. The factories that take fractions go through FromSeconds and share
 * its rounding and limits, while FromTicks takes its count exactly.
 */
#pragma once

#include <compare>
#include <cstdint>

/// A signed length of time in ticks of 100 nanoseconds.
class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = TicksPerMillisecond * 1000;
    static constexpr int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr int64_t TicksPerDay = TicksPerHour * 24;

    constexpr TimeSpan() = default;
    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }

    // These round to the millisecond. Not-a-number gives zero and the length is held within 10,000 years.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

    constexpr int64_t Ticks() const { return m_ticks; }

    // The whole components, each cut toward zero.
    constexpr int Days() const { return int(m_ticks / TicksPerDay); }
    // What is left after whole days, not a total: 25 hours gives Days 1 and Hours 1. The sign
    // carries through, so minus 90 minutes gives Hours -1 and Minutes -30.
    constexpr int Hours() const { return int(m_ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return int(m_ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return int(m_ticks / TicksPerSecond % 60); }

    // Keeps the fraction that Days drops: 36 hours gives 1.5 here and 1 there.
    constexpr double TotalDays() const { return double(m_ticks) / TicksPerDay; }
    constexpr double TotalHours() const { return double(m_ticks) / TicksPerHour; }
    constexpr double TotalMinutes() const { return double(m_ticks) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return double(m_ticks) / TicksPerSecond; }

    constexpr auto operator<=>(const TimeSpan&) const = default;
    constexpr TimeSpan operator-() const { return TimeSpan(-m_ticks); }
    // Sums are not clamped: two lengths at the FromSeconds limit still fit, at about 6.3e18 ticks,
    // but three do not.
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(m_ticks + other.m_ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(m_ticks - other.m_ticks); }

private:
    // Private and explicit, so that a bare number becomes a length only through a factory that
    // names its unit.
    constexpr explicit TimeSpan(int64_t ticks)
        : m_ticks(ticks)
    {
    }

    int64_t m_ticks = 0;
};
