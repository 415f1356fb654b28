/*
 * Starts the number dialog and writes a chosen meal straight to the grid.
 */
#include "daylog/portions/QuickPortionPopup.h"

void QuickPortionPopup::SelectMeal(const QString& label)
{
    MealChoice::SetOnGrid(label);
    emit changed();
}

void QuickPortionPopup::Start()
{
    NumberPopupText::Start();
    SelectMeal(SelectedMeal());
}
