/*
 * Answers questions about fasts by walking all that the manager holds, and clears up after those
 * that are removed. Fasts store universal times while a day is a local date, and SpanTouching
 * bridges the two for the questions about one day. Lists by date are sorted through a map keyed by
 * the start. Both ways of removing a single fast go through Forget first, so that the current user
 * does not keep pointing to it.
 */
#include "model/diary/FastLogManager.h"

#include "engine/SceneManager.h"
#include "model/user/LocalUser.h"

#include <map>

namespace {

struct LocalSpan {
    DateTime start;
    DateTime end;
};

/// The two universal times as local ones, when they enclose some of the day.
std::optional<LocalSpan> SpanTouching(DateTime day, DateTime start, DateTime end)
{
    // No zone is a day away from universal time, so nearly all fasts are ruled out without the cost of converting.
    if (start > day.AddDays(2) || end < day.AddDays(-1))
        return std::nullopt;
    const LocalSpan span{start.ToLocalTime(), end.ToLocalTime()};
    // A year before 2000 stands for a date that was never set or could not be read; such a fast
    // touches no day.
    const bool unset = span.start.Year() < 2000 || span.end.Year() < 2000;
    // Both ends count: a fast that ends at exactly 00:00 on the 4th still touches the 4th.
    if (unset || span.start.Date() > day || span.end.Date() < day)
        return std::nullopt;
    return span;
}

} // namespace

void FastLogManager::Awake()
{
    // A manager that does not get the instance skips the base class's start as well.
    if (!ClaimInstance(Instance, this))
        return;
    SaveableManager::Awake();
}

std::vector<FastLogPtr> FastLogManager::FindLogsForDay(DateTime day) const
{
    std::vector<Ptr> fasts = GetAll();
    day = day.CalendarDate();
    // Goes by the planned end, so a running fast is also found on days still ahead, unlike in the
    // count of hours below.
    std::erase_if(fasts, [&](const Ptr& fast) { return !SpanTouching(day, fast->StartDate(), fast->EndDate()); });
    return fasts;
}

float FastLogManager::CalculateFastedHoursForDay(DateTime day) const
{
    day = day.CalendarDate();
    const DateTime now = DateTime::UtcNow();
    double hours = 0;
    // Cuts the fast to the day's two midnights: from 20:00 on the 3rd to 12:00 on the 4th gives 4
    // hours to the 3rd and 12 to the 4th. An active fast whose start is still ahead would come out
    // negative, hence the floor of 0.
    for (const Ptr& fast : GetAll())
        if (const auto span = SpanTouching(day, fast->StartDate(), fast->FastActive() ? now : fast->EndDate()))
            hours += std::max(0.0, (std::min(span->end, day.AddDays(1)) - std::max(span->start, day)).TotalHours());
    return float(hours);
}

int FastLogManager::FindTotalLogsInDateSpan(DateTime start, DateTime end) const
{
    return CountStartsIn(SpansByDate(), start, end);
}

// Needs the spans oldest first, as SpansByDate gives them, since the loop stops at the first
// uncounted fast that ends after the asked span.
int FastLogManager::CountStartsIn(const Spans& spans, DateTime start, DateTime end)
{
    start = start.ToUniversalTime();
    end = end.ToUniversalTime();
    int count = 0;
    for (const Span& fast : spans) {
        if (fast.start >= start && fast.start <= end)
            ++count;
        else if (fast.end > end)
            break;
    }
    return count;
}

FastLogManager::Spans FastLogManager::SpansByDate() const
{
    std::map<DateTime, DateTime> byStart;
    for (const Ptr& fast : GetAll())
        byStart.emplace(fast->StartDate(), fast->EndDate());
    Spans spans;
    spans.reserve(byStart.size());
    for (const auto& [start, end] : byStart)
        spans.push_back({start, end});
    return spans;
}

std::vector<FastLogPtr> FastLogManager::GetAllFastLogsByDate() const
{
    std::map<DateTime, Ptr> byStart;
    for (const Ptr& fast : GetAll())
        byStart.emplace(fast->StartDate(), fast);
    std::vector<Ptr> fasts;
    for (const auto& entry : byStart)
        fasts.push_back(entry.second);
    return fasts;
}

FastLogPtr FastLogManager::LatestLog() const
{
    const std::vector<Ptr> fasts = GetAll();
    const auto latest = std::ranges::max_element(fasts, {}, &FastLog::StartDate);
    return latest == fasts.end() ? nullptr : *latest;
}

void FastLogManager::ClearActiveFasts()
{
    const Ptr latest = LatestLog();
    for (const Ptr& fast : GetAllFastLogsByDate()) {
        if (fast != latest && fast->FastActive()) {
            // The end date stays as it was, and with the flag cleared the hours of a day are
            // counted up to that date instead of up to now.
            fast->SetFastActive(false);
            fast->SetDirty(true);
        }
    }
}

void FastLogManager::HoldToRefresh()
{
    SceneManager::Instance().Reboot();
}

void FastLogManager::RemoveObjectLocally(Ptr fast)
{
    Forget(fast);
    SaveableManager::RemoveObjectLocally(fast);
}

void FastLogManager::DeleteObject(Ptr fast)
{
    Forget(fast);
    SaveableManager::DeleteObject(fast);
}

void FastLogManager::Forget(const Ptr& fast)
{
    fast->DeletePictureFiles();
    if (LocalUser* user = LocalUser::Instance; user && user->CurrentFast == fast)
        user->CurrentFast = nullptr;
}

void FastLogManager::ClearAllLocalData()
{
    SaveableManager::ClearAllLocalData();
    // Works on file names, so it needs none of the fasts that were just cleared.
    FastLog::DeleteAllPictureFiles();
    if (LocalUser::Instance)
        LocalUser::Instance->CurrentFast = nullptr;
}
