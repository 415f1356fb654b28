/*
 * Builds dates from components, ticks or the stored form, moves them along the calendar and
 * converts them between local and universal time with the offsets of `Clock`. Results pass through
 * `FromTicks` or the clamping constructor, which hold them between year 1 and year 9999.
 */
#include "base/DateTime.h"

#include "base/Clock.h"

#include <algorithm>

namespace {

constexpr int64_t JulianDayOfYearOne = 1'721'426;
// The first bit above the ticks. `MaxTicks` lies below it, which leaves the top two bits free for
// the kind.
constexpr int64_t TicksCeiling = int64_t(1) << 62;

} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : m_kind(kind)
{
    year = std::clamp(year, 1, 9999);
    month = std::clamp(month, 1, 12);
    // Year and month are held in range first, as the last valid day depends on them: February 31,
    // 2026 becomes February 28.
    const QDate date(year, month, std::clamp(day, 1, DaysInMonth(year, month)));
    m_ticks = (date.toJulianDay() - JulianDayOfYearOne) * TimeSpan::TicksPerDay
              + std::clamp(hour, 0, 23) * TimeSpan::TicksPerHour + std::clamp(minute, 0, 59) * TimeSpan::TicksPerMinute
              + std::clamp(second, 0, 59) * TimeSpan::TicksPerSecond;
}

DateTime DateTime::FromTicks(int64_t ticks, DateTimeKind kind)
{
    DateTime value;
    value.m_ticks = std::clamp<int64_t>(ticks, 0, MaxTicks);
    value.m_kind = kind;
    return value;
}

DateTime DateTime::FromQDate(QDate date)
{
    return date.isValid() ? DateTime(date.year(), date.month(), date.day()) : DateTime();
}

DateTime DateTime::UnixEpoch(DateTimeKind kind)
{
    return FromTicks(621'355'968'000'000'000, kind);
}

DateTime DateTime::UtcNow()
{
    return Clock::UtcNow();
}

DateTime DateTime::Now()
{
    return UtcNow().ToLocalTime();
}

DateTime DateTime::Today()
{
    return Now().Date();
}

int DateTime::DaysInMonth(int year, int month)
{
    return QDate(std::clamp(year, 1, 9999), std::clamp(month, 1, 12), 1).daysInMonth();
}

QDate DateTime::ToQDate() const
{
    return QDate::fromJulianDay(m_ticks / TimeSpan::TicksPerDay + JulianDayOfYearOne);
}

DateTime DateTime::AddMonths(int months) const
{
    // Counts months from year 0, so January of year 1 is 12. January 31, 2024 plus one month gives
    // 24,289, which splits into year 2024 and month 2, and the constructor holds the day to 29.
    // The time of day is added back whole, as the constructor takes no fraction of a second.
    const int64_t target = std::clamp<int64_t>(int64_t(Year()) * 12 + Month() - 1 + months, 12, 9999 * 12 + 11);
    return DateTime(int(target / 12), int(target % 12) + 1, Day(), 0, 0, 0, m_kind) + TimeOfDay();
}

DateTime DateTime::AddYears(int years) const
{
    // Held first so that the multiplication cannot overflow; 10,000 years already cross the whole
    // range.
    return AddMonths(std::clamp(years, -10'000, 10'000) * 12);
}

DateTime DateTime::operator+(TimeSpan span) const
{
    // With the span held to `MaxTicks` either way, the sum fits in 64 bits before `FromTicks`
    // clamps it.
    return FromTicks(m_ticks + std::clamp(span.Ticks(), -MaxTicks, MaxTicks), m_kind);
}

DateTime DateTime::ToLocalTime() const
{
    if (m_kind == DateTimeKind::Local)
        return *this;
    return (*this + Clock::OffsetAtUtc(*this)).WithKind(DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const
{
    if (m_kind == DateTimeKind::Utc)
        return *this;
    return (*this - Clock::OffsetAtLocal(*this)).WithKind(DateTimeKind::Utc);
}

int64_t DateTime::ToBinary() const
{
    int64_t ticks = m_ticks;
    if (m_kind == DateTimeKind::Local) {
        ticks -= Clock::OffsetAtLocal(*this).Ticks();
        // Midnight of year 1 at two hours ahead of universal time lies before tick 0. Such a value
        // is wrapped to just below the ceiling, so that it does not spill into the kind bits.
        if (ticks < 0)
            ticks += TicksCeiling;
    }
    return int64_t(uint64_t(ticks) | uint64_t(m_kind) << 62);
}

std::optional<DateTime> DateTime::FromBinary(int64_t value)
{
    int64_t ticks = value & (TicksCeiling - 1);
    DateTimeKind kind = value & TicksCeiling ? DateTimeKind::Utc : DateTimeKind::Unspecified;
    // The local kind is 2, which sets the sign bit.
    if (value < 0) {
        kind = DateTimeKind::Local;
        // The last day below the ceiling is far beyond `MaxTicks`, so ticks there can only be a
        // wrapped negative value.
        if (ticks > TicksCeiling - TimeSpan::TicksPerDay)
            ticks -= TicksCeiling;
        ticks += Clock::OffsetAtUtc(FromTicks(ticks)).Ticks();
        // Read in a zone further behind than the one it was written in, the value can still fall
        // before year 1; a whole day more keeps its time of day.
        if (ticks < 0)
            ticks += TimeSpan::TicksPerDay;
    }
    if (ticks < 0 || ticks > MaxTicks)
        return std::nullopt;
    return FromTicks(ticks, kind);
}
