/*
 * Holds one label out of MealChoice's list and reports it when option 1 is pressed.
 */
#include "daylog/portions/MealTimeSelectionPopup.h"

#include "daylog/portions/MealChoice.h"
#include "model/diary/EatenFood.h"

void MealTimeSelectionPopup::SetEatenFood(const EatenFood& food)
{
    if (m_selectedMeal.isEmpty())
        SelectButton(food.MealLabel);
}

void MealTimeSelectionPopup::SelectButton(const QString& label)
{
    for (const QString& meal : MealChoice::Labels()) {
        if (meal.compare(label, Qt::CaseInsensitive) == 0)
            Set(m_selectedMeal, meal);
    }
}

void MealTimeSelectionPopup::ButtonPressed(int id)
{
    // Tested before the base call pops the dialog, so a second press on a closing dialog reports
    // nothing.
    if (!IsOnStack())
        return;
    Popup::ButtonPressed(id);
    if (id == 1)
        OnSelectedMealTime(m_selectedMeal);
}
