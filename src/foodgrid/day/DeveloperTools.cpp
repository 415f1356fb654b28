/*
 * Fills the diary with made-up days before its first one, and stores the present goals as a named
 * profile. The simulation is a routine that works behind the grid's loading state, one day after
 * another, and refreshes the grid once at the end.
 */
#include "foodgrid/day/DeveloperTools.h"

#include "backend/records/Server.h"
#include "engine/Waits.h"
#include "foodgrid/FoodGrid.h"
#include "model/diary/FoodLogManager.h"
#include "model/diary/NutritionProfile.h"
#include "model/food/FoodDatabase.h"
#include "model/user/LocalUser.h"
#include "ui/stack/UIManager.h"

#include <QRandomGenerator>

namespace {

// With `entries` above 0 the number of foods decides when to stop, else the calories do: a goal of
// 2000 gives a limit from 1900 to 2099, and the first food that passes it is the last.
void FillWithRandomFoods(DayLog& log, int entries)
{
    std::vector<FoodPtr> foods = FoodDatabase::Instance->GetAll();
    // Foods without calories would not move the total towards the limit, so the loop might never
    // end.
    std::erase_if(foods, [](const FoodPtr& food) { return food->Calories() <= 0; });
    QRandomGenerator& random = *QRandomGenerator::global();
    const int calories = log.CalorieGoal() + random.bounded(-100, 100);
    while (!foods.empty() && (entries > 0 ? log.FoodCount() < entries : log.CaloriesEaten() <= calories))
        log.AddFood(EatenFood(foods[size_t(random.bounded(int(foods.size())))]));
}

void AskForProfileName(FoodGrid* grid, const QString& message, const QString& title)
{
    const auto newProfileSet = [grid](const QString& name) {
        LocalUser& user = *LocalUser::Instance;
        // A name already in use opens the question again, until a new one is given.
        for (const NutritionProfile& known : user.NutritionProfiles()) {
            if (known.Name == name)
                return AskForProfileName(grid, "That name already exists. Please pick a new one.", "Profile Name");
        }
        const NutritionProfile profile = user.ProfileOfCurrentGoals(name);
        user.AddProfile(profile);
        user.SetProfile(profile);
    };
    grid->Manager()->PushStringPopup(message, title, {grid, newProfileSet});
}

} // namespace

Routine DeveloperTools::SimulateDays(FoodGrid* grid, int amount, int entries)
{
    FoodLogManager& logs = *FoodLogManager::Instance;
    // Read once before the loop, so that each offset counts from the same day: 1 is the day before
    // it, 2 the one before that.
    const DateTime firstDay = logs.FirstDay();
    grid->LoadingMessage = "Creating Days";
    grid->SetIsLoading(true);
    for (int back = 1; back <= amount; ++back) {
        const DayLogPtr log = logs.CreateLog(firstDay.AddDays(-back), true);
        grid->LoadingMessage = "Creating " + log->LogDate().ToShortDateString();
        FillWithRandomFoods(*log, entries);
        co_await NextFrame();
        // The next day is not created until this wait is over.
        co_await Server::UntilSynced(log, 30);
    }
    LocalUser::Instance->SetCurrentLog(logs.CreateLog(LocalUser::Instance->DayCount(), true));
    logs.ResetFirstDay();
    logs.SetFirstDay();
    grid->SetIsLoading(false);
    grid->RefreshValues(false);
}

void DeveloperTools::CreateNewProfile(FoodGrid* grid)
{
    AskForProfileName(grid, {}, "Enter Profile Name");
}
