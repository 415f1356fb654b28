/*
 * Builds an unsaved meal from logged foods and opens the meal creator on it. For the whole day,
 * entries that belong to a logged meal are dropped and the creator replaces the day log. For a
 * section, the meal is named after it, the day log stays beneath the creator, and a message
 * explains what to do next.
 */
#include "daylog/day/MealsFromLog.h"

#include "daylog/meals/MealCreatorWindow.h"
#include "ui/stack/UIManager.h"

std::shared_ptr<Meal> MealsFromLog::WholeDayMeal(std::vector<EatenFood> entries)
{
    // A group marks an entry as part of a logged meal. If all entries have one, the new meal
    // starts empty.
    std::erase_if(entries, [](const EatenFood& entry) { return !entry.Group.isEmpty(); });
    const auto meal = std::make_shared<Meal>();
    meal->SetFoods(entries);
    return meal;
}

void MealsFromLog::CreateMeal(UIState* dayLog, std::vector<EatenFood> entries)
{
    const std::shared_ptr<Meal> meal = WholeDayMeal(std::move(entries));
    // Fetched while the day log is still on the stack, as it is needed for both steps.
    UIManager* manager = dayLog->Manager();
    // Pushed over the day log, which then leaves from under it: removed first, it would bring back the screen
    // beneath for a moment, which refreshes itself only to be covered again.
    manager->Push<MealCreatorWindow>()->LoadMeal(meal);
    manager->Remove(dayLog);
}

void MealsFromLog::CreateSectionMeal(UIState* dayLog, const std::vector<EatenFoodCategory>& sections,
                                     const QString& label)
{
    UIManager* manager = dayLog->Manager();
    // The label must be that of one of the sections, since the result of the search is used
    // unchecked. `foods` refers into `sections`, which has to outlive the call.
    const std::vector<EatenFood>& foods = std::ranges::find(sections, label, &EatenFoodCategory::Label)->Foods;
    // One logged meal in any section is enough to get past this, even if the section asked for has
    // no foods.
    if (foods.empty() && std::ranges::all_of(sections, [](const auto& section) { return section.Meals.empty(); })) {
        manager->ShowMessage(QString("You'll need to add at least one food to %1 in order to create a meal.")
                                 .arg(label == u"Snack" ? QString("Snacks") : label),
                             "Okay", "Information");
        return;
    }
    const auto meal = std::make_shared<Meal>();
    meal->SetDisplayName(label);
    meal->SetFoods(foods);
    manager->Push<MealCreatorWindow>()->LoadMeal(meal);
    manager->ShowMessage(QString("Your %1 foods have been added to a new Meal, give it a new name and tap Save to "
                                 "quickly eat it again in the future.")
                             .arg(label.toLower()),
                         "Okay", "Information");
}
