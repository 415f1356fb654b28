#include "daylog/calendar/DayTransfer.h"

#include "model/diary/FoodLogManager.h"
#include "model/food/QuickFoods.h"
#include "model/user/LocalUser.h"

#include <QSet>

namespace {

DayLogPtr LogToMoveTo(DateTime date)
{
    FoodLogManager& logs = *FoodLogManager::Instance;
    if (const DayLogPtr log = logs.GetLog(date))
        return log;
    // A new day after the current one would become current, and might ask for its goal. None is after the latest.
    LocalUser& user = *LocalUser::Instance;
    const DayLogPtr current = user.CurrentLog();
    user.SetCurrentLog(logs.LatestLog());
    const DayLogPtr log = logs.CreateLog(date, true);
    user.SetCurrentLog(current);
    return log;
}

/// Saves the log once, however many entries there are.
void Append(DayLog& target, std::vector<EatenFood> entries)
{
    QSet<QString> taken;
    for (const EatenFood& entry : target.FoodToday())
        taken.insert(entry.InstanceID);
    QStringList stored = target.SerializedFood();
    for (EatenFood& entry : entries) {
        // A day and its copy share their ids.
        if (taken.contains(entry.InstanceID))
            entry.InstanceID = NewGuid();
        if (QuickFoods::IsWater(entry.FoodID))
            target.AddFood(entry);
        else
            stored << entry.Serialize();
    }
    target.SetSerializedFood(stored);
    target.SetDirty(true);
}

} // namespace

// The target is written first: an interruption may then double an entry, but cannot lose one.

void DayTransfer::MoveFood(const DayLogPtr& source, const QString& instanceID, DateTime date)
{
    std::vector<EatenFood> entries = source->FoodToday();
    std::erase_if(entries, [&](const EatenFood& entry) { return entry.InstanceID != instanceID; });
    if (entries.empty() || date == source->LogDate())
        return;
    Append(*LogToMoveTo(date), entries);
    source->DeleteFood(entries.front());
}

void DayTransfer::MoveMeal(const DayLogPtr& source, const QString& group, DateTime date)
{
    std::vector<EatenFood> entries = source->GetFoodsInGroup(group);
    if (entries.empty() || date == source->LogDate())
        return;
    const DayLogPtr target = LogToMoveTo(date);
    const QString newGroup = target->NextGroup(group.section(u':', 1));
    for (EatenFood& entry : entries)
        entry.Group = newGroup;
    Append(*target, entries);
    source->RemoveFoodsInGroup(group);
}

void DayTransfer::CopyEntries(const DayLog& source, DayLog& target)
{
    Append(target, source.FoodToday());
}
