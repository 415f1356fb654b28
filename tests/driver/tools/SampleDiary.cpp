/*
 * Writes 61 daily logs, from 60 days ago to today, with weights, meals and some notes, and then
 * sets the user's weights to suit. All values are computed from the day's number, so the pattern
 * is the same on each run.
 */
#include "driver/tools/SampleDiary.h"

#include "backend/services/SaveSystem.h"
#include "model/diary/FoodLogManager.h"
#include "model/food/FoodDatabase.h"
#include "model/user/LocalUser.h"

namespace {

constexpr int SampleDays = 60;

} // namespace

void SeedSampleDiary()
{
    FoodLogManager* logs = FoodLogManager::Instance;
    // Three logs or more count as a real diary and are left untouched.
    if (!logs || !LocalUser::Instance || !FoodDatabase::Instance || logs->GetLogCount() >= 3)
        return;
    const DateTime today = DateTime::Today().CalendarDate();
    SaveSystem::SetDate("FirstDayLogDate", today.AddDays(-SampleDays));
    const QStringList foods = {"banana", "egg", "bread", "apple", "avocado", "cheddar", "broccoli", "bacon"};
    const QStringList meals = {"Breakfast", "Lunch", "Dinner", "Snack"};
    for (int ago = SampleDays; ago >= 0; --ago) {
        const DayLogPtr log = logs->CreateLog(today.AddDays(-ago), true);
        // Counts up from 0 while ago counts down. Day 8 weighs 152 - 1 + 0.6 = 151.6.
        const int day = SampleDays - ago;
        // Half a pound lost every four days, give or take.
        log->SetWeightRecord(152.0f - float(day) / 8 + float(day % 3) * 0.3f);
        // Two days were forgotten, and today has only begun.
        if (ago == 9 || ago == 23 || ago == 0) {
            // These days keep their weight but get no food or notes.
            log->SetDirty(true);
            continue;
        }
        std::vector<EatenFood> entries;
        for (int entry = 0; entry < 6; ++entry) {
            // Day 1 starts at index 3, "apple". Six steps through eight foods never repeat one
            // within a day.
            const FoodPtr food = FoodDatabase::Instance->FindBaseFoodByID(foods[(day * 3 + entry) % foods.size()]);
            if (!food)
                continue;
            entries.emplace_back(food, 1.0f + float((day + entry) % 3) * 0.5f, QString());
            // The integer division gives breakfast and dinner two entries each, lunch and snack
            // one.
            entries.back().MealLabel = meals[entry * meals.size() / 6];
        }
        log->SetSerializedFood(EatenFood::SerializeAll(entries));
        if (day % 4 == 1)
            log->SetNotes(QString::number(95 + (day * 7) % 40) + "■B. SUGAR■NUMBER▲Slept well■NOTE■STRING");
        log->SetDirty(true);
    }
    LocalUser::Instance->SetStartWeightInLbs(152);
    LocalUser::Instance->SetGoalWeightInLbs(140);
    LocalUser::Instance->SetBloodSugarWasSet(true);
}
