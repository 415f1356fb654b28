/*
 * Keeps the set of custom food ids that count as recently used, measured by a window in days that
 * the local user sets. Ids enter singly through Add, which also tells the food database, or in
 * bulk from diary days and recently saved foods, without that announcement.
 */
#include "model/diary/RecentFoods.h"

#include "model/diary/DayLog.h"
#include "model/food/CustomFood.h"
#include "model/food/FoodDatabase.h"
#include "model/user/LocalUser.h"

namespace {

// Counts whole UTC days: with a window of 7, any time on 10 May gives 3 May 00:00.
DateTime RecentSinceUtc()
{
    return DateTime::UtcNow().Date().AddDays(-double(RecentFoods::WindowInDays()));
}

} // namespace

int RecentFoods::WindowInDays()
{
    return LocalUser::Instance ? LocalUser::Instance->HideFoodOlderThanDays() : 0;
}

bool RecentFoods::Contains(const QString& id) const
{
    return m_ids.contains(id) || WindowInDays() == 0;
}

void RecentFoods::Add(const QString& id)
{
    if (m_ids.contains(id))
        return;
    // The id goes in before the announcement, so whoever reacts to it already finds the food in
    // Contains.
    m_ids.insert(id);
    if (FoodDatabase::Instance)
        FoodDatabase::Instance->RunItemAdded(id);
}

void RecentFoods::NoteDay(const DayLog& log)
{
    const int days = WindowInDays();
    if (days <= 0 || log.LogDate() < DateTime::Today().AddDays(-days))
        return;
    const DateTime since = RecentSinceUtc();
    for (const EatenFood& entry : log.FoodToday())
        if (const auto food = std::dynamic_pointer_cast<CustomFood>(entry.Food()))
            if (food->UnhideDate() == DateTime::MinValue() || food->UnhideDate() >= since)
                m_ids.insert(entry.FoodID);
}

// Only adds: ids from earlier scans stay until Remove or Clear.
void RecentFoods::Rescan(const std::vector<DayLogPtr>& logs)
{
    for (const DayLogPtr& log : logs)
        for (const EatenFood& entry : log->FoodToday())
            if (std::dynamic_pointer_cast<CustomFood>(entry.Food()))
                m_ids.insert(entry.FoodID);
    if (!FoodDatabase::Instance)
        return;
    const DateTime since = RecentSinceUtc();
    for (const auto& food : FoodDatabase::Instance->GetAll())
        if (std::dynamic_pointer_cast<CustomFood>(food) && food->LastSavedUTC() > since)
            m_ids.insert(food->UniqueID());
}
