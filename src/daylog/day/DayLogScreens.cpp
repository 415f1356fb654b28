/*
 * Registers the day log, the notes and the calendar as screens, each with the same preview
 * function. That function puts sample days into the user's diary and then refreshes the screen, so
 * that the new entries show. The singletons for logs, user and foods are dereferenced without a
 * check, so they must exist before a preview runs.
 */
#include "daylog/day/DayLogScreens.h"

#include "backend/services/SaveSystem.h"
#include "common/notes/NotesPopup.h"
#include "daylog/calendar/CalendarPopup.h"
#include "daylog/day/FoodLogWindow.h"
#include "model/diary/FoodLogManager.h"
#include "model/food/FoodDatabase.h"
#include "model/user/LocalUser.h"
#include "ui/stack/ScreenRegistry.h"

namespace {

void AddSample(DayLog& log, const QString& food, float portion, const QString& unit, const QString& label,
               const QString& group = {})
{
    EatenFood entry(FoodDatabase::Instance->GetObject(food), portion, unit);
    entry.MealLabel = label;
    entry.Group = group;
    log.AddFood(entry);
}

/// Fills a new diary with twelve days, and leaves any other as it is.
void StoreSampleDays()
{
    FoodLogManager& logs = *FoodLogManager::Instance;
    const DayLogPtr today = LocalUser::Instance->CurrentLog();
    // A diary counts as new while it has at most one log and today's has no food. The entries
    // added below make a later call return here.
    if (logs.GetLogCount() > 1 || today->FoodCount() > 0)
        return;
    SaveSystem::SetDate("FirstDayLogDate", today->LogDate().AddDays(-11));
    // The gaps are deliberate in shape: 8, 7 and 3 days ago get no log, while the log of 4 days
    // ago exists but has no food.
    for (const int daysAgo : {11, 10, 9, 6, 5, 4, 2, 1}) {
        const DayLogPtr log = logs.CreateLog(today->LogDate().AddDays(-daysAgo), true);
        if (daysAgo != 4)
            AddSample(*log, "banana", 1, "medium", "Snack");
    }

    const auto bowl = std::make_shared<Meal>();
    bowl->SetDisplayName("Rice Bowl");
    bowl->SetFoods({EatenFood("brown_rice", 1), EatenFood("broccoli", 2)});
    bowl->SetDirty(true);
    // The bowl has to be in the database under its ID, because EatenMeal::Find takes the text
    // after the group's first colon and looks the recipe up there. Without it,
    // EatenFoodCategory::Sort would leave out the two dinner entries.
    FoodDatabase::Instance->AddObject(bowl);

    AddSample(*today, "egg", 2, "large", "Breakfast");
    AddSample(*today, "bread", 1, "slice", "Breakfast");
    AddSample(*today, "bacon", 2, "g", "Breakfast");
    AddSample(*today, "banana", 1.5f, "medium", "Lunch");
    for (const EatenFood& part : bowl->GetFoods())
        AddSample(*today, part.FoodID, part.Portion, {}, "Dinner", "1:" + bowl->ID());
    today->SetNotes(DayNote::Serialize(
        {{"Felt great after the morning walk", "MOOD"}, {"112", DayNote::BloodSugarTag, DayNote::NumberType}}));
    today->SetWeightRecord(148.5f);
    today->SetWaterDrankCups(4);
}

void PreviewSampleDays(UIState* screen)
{
    StoreSampleDays();
    screen->AttemptRefresh();
}

} // namespace

void RegisterDayLogScreens(ScreenRegistry& registry)
{
    const QString module = "Kindora.DayLog";
    registry.Add<FoodLogWindow>(module, ScreenOptions::Tab(), PreviewSampleDays);
    // The notes popup lies below the day log, since the exercise sessions keep notes too.
    registry.Add<NotesPopup>("Kindora.Common", ScreenOptions::Page(), PreviewSampleDays);
    registry.Add<CalendarPopup>(module, ScreenOptions::Dialog(), PreviewSampleDays);
}
