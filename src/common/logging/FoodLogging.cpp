/*
 * Logs a food for the current user and then tells listeners through foodEaten. A meal is split
 * into its parts, while other foods go to the user whole. The current meal is set from the clock
 * on waking, and the user object reads it through the GridMeal hook.
 */
#include "common/logging/FoodLogging.h"

#include "base/Log.h"
#include "model/diary/FoodLogManager.h"
#include "model/food/CustomFood.h"
#include "model/food/Meal.h"
#include "model/user/LocalUser.h"
#include "ui/stack/UIManager.h"

namespace {

void EatMealParts(const Meal& meal, float portion)
{
    LocalUser& user = *LocalUser::Instance;
    Log::Debug(Log::Ui, "Meal food count is " + QString::number(meal.FoodCount()));
    // Taken once before the loop, so that all parts share one group.
    const QString group = user.CurrentLog()->NextGroup(meal.ID());
    for (const EatenFood& part : meal.GetFoods()) {
        if (const FoodPtr food = part.Food()) {
            // A part of 2 in a meal of 4 servings, eaten once, is logged as 0.5.
            EatenFood entry(food, (1 / meal.NumberOfServings()) * (part.Portion * portion), {});
            entry.Group = group;
            user.EatFood(entry);
        }
    }
}

} // namespace

QString FoodLogging::MealOfHour(int hour)
{
    return hour >= 4 && hour <= 10 ? "Breakfast" : hour >= 11 && hour <= 15 ? "Lunch" : "Dinner";
}

void FoodLogging::Awake()
{
    if (!ClaimInstance(Instance, this))
        return;
    m_currentMeal = MealOfHour(DateTime::Now().Hour());
    // The hook reads the member at each call, so a later SetCurrentMeal takes effect without
    // setting the hook again.
    if (LocalUser* user = LocalUser::Instance)
        user->GridMeal = {this, [this] { return m_currentMeal; }};
}

bool FoodLogging::EatFood(const FoodPtr& food, float portion, const QString& measurementLabel,
                          bool autoDisplayIndicator)
{
    LocalUser* user = LocalUser::Instance;
    if (!food || !std::isfinite(portion) || !user)
        return false;
    if (!user->LogSet()) {
        UIManager::Reboot();
        return false;
    }

    const auto custom = std::dynamic_pointer_cast<CustomFood>(food);
    if (custom) {
        custom->SetUnhideDate(DateTime::Now());
        custom->SetDirty(true);
    }
    if (const auto meal = std::dynamic_pointer_cast<Meal>(food))
        EatMealParts(*meal, portion);
    else
        user->EatFood(food, portion, measurementLabel);

    // Stays false for a food that is not custom, and for a custom one already among the recent
    // foods, which is not added again.
    const bool becameRecent = custom && !FoodLogManager::Instance->IsFoodRecent(food);
    if (becameRecent)
        FoodLogManager::Instance->AddRecentFood(food->ID());
    emit foodEaten(food, portion, measurementLabel, autoDisplayIndicator, becameRecent);
    return true;
}
