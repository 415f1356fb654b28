/*
 * Turns the user's weekly fasting schedule into fast logs. LoadScheduledFasts adds the fasts that
 * began after `LastSeen` and up to now, then InvokeScheduledFasts moves `LastSeen` to now and sets
 * a single timer for the next start. When the timer fires, a fast still active is closed and the
 * load runs again. The catch-up must come before `LastSeen` moves, or the starts in between would
 * be skipped.
 */
#include "shell/startup/ScheduledFasts.h"

#include "base/Log.h"
#include "base/Numbers.h"
#include "model/diary/FastLogManager.h"
#include "model/user/LocalUser.h"
#include "shell/navigation/Toolbar.h"

namespace {

/// Only a damaged `LastSeen` lies further back.
constexpr int MostYearsToMakeUp = 10;

struct PlannedFast {
    DateTime start; ///< Universal time.
    int hours = 0;
};

/// The schedule has an entry for each weekday from Sunday: "---", or "hour,minute,length,Active" or "…,Inactive".
std::optional<PlannedFast> FastPlannedOn(const QStringList& schedule, DateTime date)
{
    // A schedule with too few days gives an empty string here, so it ends as fewer than four
    // fields and no fast.
    const QStringList fields = schedule.value(int(date.DayOfWeek())).split(u',');
    if (fields.size() < 4 || fields[3] != u"Active")
        return std::nullopt;
    const int hour = ParseInt(fields[0]).value_or(-1);
    const int minute = ParseInt(fields[1]).value_or(-1);
    const int hours = ParseInt(fields[2]).value_or(-1);
    if (hour < 0 || hour > 24 || minute < 0 || minute > 59 || hours < 0)
        return std::nullopt;
    // The schedule holds local times. Hour 24 counts as 0, so "24,30,16,Active" starts at 00:30 of
    // that same day.
    return PlannedFast{date.CalendarDate().AddHours(hour % 24).AddMinutes(minute).ToUniversalTime(), hours};
}

QStringList WeeklySchedule()
{
    return LocalUser::Instance->IldrunSchedule().split(u'|');
}

void AddPlannedFast(const PlannedFast& planned)
{
    // A 16-hour fast from 20:00 is still running at 22:00 and becomes the current one; made up two
    // days later, it is added as finished.
    const bool running = planned.start.AddHours(planned.hours) > DateTime::UtcNow();
    const auto fast = running ? std::make_shared<FastLog>(planned.start, planned.hours, FastLog::NoWeight, true)
                              : std::make_shared<FastLog>(planned.start, planned.hours);
    fast->SetDirty(true);
    FastLogManager::Instance->AddObject(fast);
    if (running)
        LocalUser::Instance->CurrentFast = fast;
}

} // namespace

void ScheduledFasts::LoadScheduledFasts()
{
    const DateTime now = DateTime::UtcNow();
    if (LocalUser::Instance->LastSeen() == DateTime::MinValue())
        return;
    const DateTime seen = std::max(LocalUser::Instance->LastSeen(), now.AddYears(-MostYearsToMakeUp));

    const QStringList schedule = WeeklySchedule();
    const DateTime today = DateTime::Today();
    for (DateTime date = seen.ToLocalTime().Date(); date <= today; date = date.AddDays(1)) {
        // The first day is walked again, so `seen` must be compared too: last seen Monday 21:00,
        // Monday's 20:00 fast is left out and Tuesday's is added.
        if (const auto planned = FastPlannedOn(schedule, date);
            planned && planned->start > seen && planned->start <= now)
            AddPlannedFast(*planned);
    }
    FastLogManager::Instance->ClearActiveFasts();
    InvokeScheduledFasts();
    if (Toolbar::Instance)
        emit Toolbar::Instance->fastsChanged();
}

void ScheduledFasts::InvokeScheduledFasts()
{
    const DateTime now = DateTime::UtcNow();
    m_timer.Cancel();
    LocalUser::Instance->SetLastSeen(now);

    const QStringList schedule = WeeklySchedule();
    // Day 7 is today's weekday again, needed when it is the only active one and its start has
    // passed.
    for (int days = 0; days <= 7; ++days) {
        const auto planned = FastPlannedOn(schedule, DateTime::Today().AddDays(days));
        if (!planned || planned->start <= now)
            continue;
        // The extra second makes sure that the start is no longer in the future when the load
        // compares it with the clock.
        const double seconds = (planned->start - now).TotalSeconds() + 1;
        Log::Debug(Log::Model, "Seconds Until Next Scheduled Fast: " + GeneralText(seconds));
        m_timer = Invoke(seconds, [this] { ActivateDelayedScheduledFastsInvokation(); });
        return;
    }
}

void ScheduledFasts::ActivateDelayedScheduledFastsInvokation()
{
    if (const FastLogPtr latest = FastLogManager::Instance->LatestLog(); latest && latest->FastActive()) {
        latest->SetEndDate(DateTime::UtcNow());
        latest->SetFastActive(false);
        latest->SetDirty(true);
    }
    LoadScheduledFasts();
}
