#include "goals/stats/StatsDays.h"

#include "base/Clock.h"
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
        kept.sources = sources;
    }
    return kept;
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
    const bool fasted =
        FastLogManager::Instance && FastLogManager::Instance->FindTotalLogsInDateSpan(date.AddDays(-1), date) >= 1;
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
    if (FoodLogManager* logs = FoodLogManager::Instance) {
        for (const FoodLogManager::Logs& range : {logs->GetLast90Logs(), logs->GetLast30Logs()})
            for (const DayLogPtr& log : range)
                Of(log);
    }
    Days().gathered = HeldSources();
}

bool StatsDays::Gathered()
{
    return Days().gathered == HeldSources();
}
