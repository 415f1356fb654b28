/*
 * Sets up the portion picker for a meal's food, then hands the chosen food, amount and unit to
 * OnSubmit and closes.
 */
#include "daylog/portions/MealPortionWindow.h"

#include "model/diary/EatenFood.h"
#include "ui/stack/UIManager.h"

void MealPortionWindow::SetUpPortionWindow(const FoodPtr& food, bool alreadyInMeal)
{
    if (!food)
        return;
    m_alreadyInMeal = alreadyInMeal;
    SetFood(food);
    ScrollHandler->SetPortionDefault(1, false, {});
}

void MealPortionWindow::SetupEatenFoodPortion(const EatenFood& entry)
{
    SetUpPortionWindow(entry.Food(), true);
    const QString& unit = entry.MeasurementLabel;
    // The scroller takes an amount in the unit, not a count of servings: a portion of 2 with a
    // measure of 30 starts at 60. A unit that is empty or not found leaves the bare portion.
    if (const Measure* serving = unit.isEmpty() ? nullptr : ScrollHandler->Units().Find(unit))
        ScrollHandler->SetPortionInstant(entry.Portion * serving->Amount, unit);
    else
        ScrollHandler->SetPortionDefault(entry.Portion, false, {});
}

void MealPortionWindow::AddFood()
{
    if (!IsOnStack() || !CanSubmit() || !OnSubmit)
        return;
    // The values are read and handed over while the window is still on the stack.
    OnSubmit(Food(), Portion(), ScrollHandler->MeasurementSelected());
    Manager()->Remove(this);
}

void MealPortionWindow::Cancel()
{
    if (IsOnStack())
        PopFromStack();
}
