/*
 * Turns the weekly schedule into fast logs in a loop driven by a timer. LoadScheduledFasts adds
 * the fasts whose start lies between LastSeen and now, then has InvokeScheduledFasts move LastSeen
 * and arm the timer; the timer's handler ends a running fast and loads again. LastSeen is what
 * keeps a start from being made twice.
 */
#include "common/fasting/ScheduledFasts.h"

#include "base/Log.h"
#include "common/fasting/FastSchedule.h"
#include "model/diary/FastLogManager.h"
#include "model/user/LocalUser.h"

namespace {

/// Only a damaged `LastSeen` lies further back.
constexpr int MostYearsToMakeUp = 10;

struct PlannedFast {
    DateTime start; ///< Universal time.
    int hours = 0;
};

std::optional<PlannedFast> FastPlannedOn(const QStringList& schedule, DateTime date)
{
    const FastSchedule::Entry entry = FastSchedule::ParseEntry(schedule.at(int(date.DayOfWeek())));
    if (!entry.valid || !entry.active)
        return std::nullopt;
    return PlannedFast{FastSchedule::StartOn(entry, date).ToUniversalTime(), entry.length};
}

void AddPlannedFast(const PlannedFast& planned)
{
    // A 16-hour fast from 20:00 is still running at 23:00 and becomes the current one; made up at
    // 13:00 the next day, it is only logged.
    const bool running = planned.start.AddHours(planned.hours) > DateTime::UtcNow();
    const auto fast = running ? std::make_shared<FastLog>(planned.start, planned.hours, FastLog::NoWeight, true)
                              : std::make_shared<FastLog>(planned.start, planned.hours);
    fast->SetDirty(true);
    FastLogManager::Instance->AddObject(fast);
    if (running)
        LocalUser::Instance->CurrentFast = fast;
}

} // namespace

void ScheduledFasts::Awake()
{
    ClaimInstance(Instance, this);
}

void ScheduledFasts::LoadScheduledFasts()
{
    const DateTime now = DateTime::UtcNow();
    // Without a last-seen time the timer also stays unarmed and no signal goes out.
    if (LocalUser::Instance->LastSeen() == DateTime::MinValue())
        return;
    const DateTime seen = std::max(LocalUser::Instance->LastSeen(), now.AddYears(-MostYearsToMakeUp));

    const QStringList schedule = FastSchedule::UserSchedule();
    const DateTime today = DateTime::Today();
    bool changed = std::exchange(m_endedFast, false);
    // The walk begins with the whole local day of LastSeen, so the start is still compared with
    // the exact time: last seen at 21:00, that day's 20:00 start is skipped.
    for (DateTime date = seen.ToLocalTime().Date(); date <= today; date = date.AddDays(1)) {
        if (const auto planned = FastPlannedOn(schedule, date);
            planned && planned->start > seen && planned->start <= now) {
            AddPlannedFast(*planned);
            changed = true;
        }
    }
    FastLogManager::Instance->ClearActiveFasts();
    InvokeScheduledFasts();
    emit fastsLoaded(changed);
}

void ScheduledFasts::InvokeScheduledFasts()
{
    const DateTime now = DateTime::UtcNow();
    m_timer.Cancel();
    LocalUser::Instance->SetLastSeen(now);

    const QStringList schedule = FastSchedule::UserSchedule();
    // Day 7 is today's weekday again: a plan with one fast a week, already begun today, finds its
    // next start there.
    for (int days = 0; days <= 7; ++days) {
        const auto planned = FastPlannedOn(schedule, DateTime::Today().AddDays(days));
        if (!planned || planned->start <= now)
            continue;
        // The extra second lets the timer fire after the start, so that the load counts the fast
        // as begun.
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
        // Kept for the load below, which clears it and reports a change even when it adds no fast.
        m_endedFast = true;
    }
    LoadScheduledFasts();
}
