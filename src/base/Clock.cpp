/*
 * Answers for time, zone and locale from one shared state, in which a value that has been put in
 * outranks the system's. The system's zone is kept after its first use, until `RefreshZone` or
 * `Reset` drops it, while the system's clock and locale are read on each call.
 */
#include "base/Clock.h"

#include <QDateTime>

namespace {

struct State {
    std::optional<DateTime> stoppedAt;
    std::optional<QTimeZone> chosenZone;
    std::optional<QTimeZone> systemZone;
    std::optional<QLocale> locale;
} state;

const QTimeZone& Zone()
{
    if (state.chosenZone)
        return *state.chosenZone;
    if (!state.systemZone)
        state.systemZone = QTimeZone::systemTimeZone();
    return *state.systemZone;
}

} // namespace

DateTime Clock::UtcNow()
{
    if (state.stoppedAt)
        return *state.stoppedAt;
    return DateTime::UnixEpoch(DateTimeKind::Utc)
           + TimeSpan::FromTicks(QDateTime::currentMSecsSinceEpoch() * TimeSpan::TicksPerMillisecond);
}

void Clock::Set(DateTime now)
{
    // Converted with the zone in force now, so a zone for the test has to be set before a local
    // time. A later `SetZone` changes the local reading but not the moment.
    state.stoppedAt = now.ToUniversalTime();
}

void Clock::Advance(TimeSpan span)
{
    if (state.stoppedAt)
        state.stoppedAt = *state.stoppedAt + span;
}

void Clock::SetZone(const QTimeZone& zone)
{
    state.chosenZone = zone;
}

void Clock::RefreshZone()
{
    state.systemZone.reset();
}

TimeSpan Clock::OffsetAtUtc(DateTime utc)
{
    const int64_t milliseconds = (utc - DateTime::UnixEpoch()).Ticks() / TimeSpan::TicksPerMillisecond;
    return TimeSpan::FromSeconds(Zone().offsetFromUtc(QDateTime::fromMSecsSinceEpoch(milliseconds, Qt::UTC)));
}

TimeSpan Clock::OffsetAtLocal(DateTime local)
{
    // Around a change of offset a clock reading occurs twice or never; it then counts as standard time.
    const TimeSpan before = OffsetAtUtc(local.AddDays(-1));
    const TimeSpan after = OffsetAtUtc(local.AddDays(1));
    if (before == after)
        return before;
    // The larger offset is taken as daylight time, and wins only if it alone fits. With offsets of
    // one and two hours, 02:30 on the autumn night fits both, and on the spring night neither, so
    // both count as one hour.
    const auto [standard, daylight] = std::minmax(before, after);
    const auto fits = [&](TimeSpan offset) { return OffsetAtUtc(local - offset) == offset; };
    return fits(daylight) && !fits(standard) ? daylight : standard;
}

QLocale Clock::Locale()
{
    return state.locale ? *state.locale : QLocale::system();
}

void Clock::SetLocale(const QLocale& locale)
{
    state.locale = locale;
}

void Clock::Reset()
{
    state = {};
}
