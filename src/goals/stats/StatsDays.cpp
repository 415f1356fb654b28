#include "goals/stats/StatsDays.h"

#include "backend/records/TimeSlice.h"
#include "base/Clock.h"
#include "engine/Routine.h"
#include "engine/Waits.h"
#include "model/diary/FastLogManager.h"
#include "model/diary/FoodLogManager.h"
#include "model/food/FoodDatabase.h"

#include <QHash>
#include <QPointer>

namespace {

/// What the figures of a log are read from: the held records, their fields' changes and the zone that places a fast.
struct Sources {
    const void* logs = nullptr;
    const void* foods = nullptr;
    const void* fasts = nullptr;
    uint64_t fieldChanges = 0;
    /// Counts the records that came, went or took another's place in those managers.
    uint64_t arrivals = 0;
    int64_t offset = 0;

    bool operator==(const Sources&) const = default;
};

struct Worked {
    std::weak_ptr<DayLog> log;
    StatsReport::Day day;
};

/// The figures worked out, and what they were worked out from.
struct Kept {
    Sources sources;
    QHash<const DayLog*, Worked> days;
    /// The fasts' spans, read once for all the logs worked out under the same sources.
    std::optional<FastLogManager::Spans> fasts;
    /// The sources under which the ranges were last gathered ahead.
    std::optional<Sources> gathered;
    QPointer<SaveableManagerBase> watched[3];
    uint64_t arrivals = 0;
};

Kept& Days()
{
    static Kept kept;
    return kept;
}

/// Counts the comings and goings of a manager's records from the first time that it is seen. A diary that goes drops
/// what was worked out of it.
void Watch(QPointer<SaveableManagerBase>& watched, SaveableManagerBase* manager, bool diary)
{
    if (watched == manager || !manager)
        return;
    watched = manager;
    const auto arrived = [] { ++Days().arrivals; };
    QObject::connect(manager, &SaveableManagerBase::itemAdded, manager, arrived);
    QObject::connect(manager, &SaveableManagerBase::itemRemoved, manager, arrived);
    QObject::connect(manager, &SaveableManagerBase::itemUpdated, manager, arrived);
    if (diary)
        QObject::connect(manager, &QObject::destroyed, [] {
            Days().days.clear();
            Days().fasts.reset();
            Days().gathered.reset();
        });
}

Sources HeldSources()
{
    Kept& kept = Days();
    FoodLogManager* logs = FoodLogManager::Instance;
    FoodDatabase* foods = FoodDatabase::Instance;
    FastLogManager* fasts = FastLogManager::Instance;
    Watch(kept.watched[0], logs, true);
    Watch(kept.watched[1], foods, false);
    Watch(kept.watched[2], fasts, false);
    return {
        logs, foods, fasts, SyncObject::FieldChanges(), kept.arrivals, Clock::OffsetAtUtc(DateTime::UtcNow()).Ticks()};
}

/// Forgets what was worked out under other sources.
Kept& Current()
{
    Kept& kept = Days();
    if (const Sources sources = HeldSources(); sources != kept.sources) {
        kept.days.clear();
        kept.fasts.reset();
        kept.sources = sources;
    }
    return kept;
}

/// The ranges that `GatherAhead` works out.
FoodLogManager::Logs LogsGatheredAhead(FoodLogManager& logs)
{
    FoodLogManager::Logs gathered = logs.GetLast90Logs();
    const FoodLogManager::Logs last30 = logs.GetLast30Logs();
    gathered.insert(gathered.end(), last30.begin(), last30.end());
    return gathered;
}

Routine GatherInSlices(QObject* /*owner*/)
{
    if (!FoodLogManager::Instance)
        co_return;
    const FoodLogManager::Logs logs = LogsGatheredAhead(*FoodLogManager::Instance);
    TimeSlice slice;
    for (const DayLogPtr& log : logs) {
        StatsDays::Of(log);
        if (slice.StepAndCheck()) {
            co_await NextFrameSoon();
            // What was worked out is gone with a change meanwhile: the next rest gathers again.
            if (Days().sources != HeldSources())
                co_return;
            slice.Restart();
        }
    }
    Days().gathered = HeldSources();
}

} // namespace

StatsReport::Day StatsDays::Read(const DayLog& log, bool fasted)
{
    const DayLog::Eaten eaten = log.EatenTotals();
    return {.date = log.LogDate(),
            .foods = log.FoodCount(),
            .waterCups = log.WaterDrankCups(),
            .fasted = fasted,
            .calories = eaten.calories,
            .carbs = eaten.carbs,
            .fat = eaten.fat,
            .protein = eaten.protein,
            .weightInLbs = log.WeightRecord()};
}

StatsReport::Day StatsDays::Of(const DayLogPtr& log)
{
    Kept& kept = Current();
    if (const auto found = kept.days.constFind(log.get()); found != kept.days.constEnd() && found->log.lock() == log)
        return found->day;
    const DateTime date = log->LogDate();
    if (!kept.fasts)
        kept.fasts = FastLogManager::Instance ? FastLogManager::Instance->SpansByDate() : FastLogManager::Spans();
    const bool fasted = FastLogManager::CountStartsIn(*kept.fasts, date.AddDays(-1), date) >= 1;
    const StatsReport::Day day = Read(*log, fasted);
    // Reading a food or a fast for the first time loads it, which counts as a change but changes nothing that was
    // worked out: what was worked out holds once it has.
    kept.sources = HeldSources();
    kept.days.insert(log.get(), {log, day});
    return day;
}

bool StatsDays::Holds(const DayLogPtr& log)
{
    const Kept& kept = Current();
    const auto found = kept.days.constFind(log.get());
    return found != kept.days.constEnd() && found->log.lock() == log;
}

void StatsDays::GatherAhead()
{
    if (FoodLogManager* logs = FoodLogManager::Instance)
        for (const DayLogPtr& log : LogsGatheredAhead(*logs))
            Of(log);
    Days().gathered = HeldSources();
}

void StatsDays::GatherAheadInSlices(QObject& owner)
{
    static Routine gathering;
    if (!gathering.IsRunning())
        gathering = GatherInSlices(&owner);
}

bool StatsDays::Gathered()
{
    return Days().gathered == HeldSources();
}
