#include "daylog/portions/MealChoice.h"

#include "foodgrid/FoodGrid.h"

QString MealChoice::OfGrid()
{
    const QString meal = FoodGrid::Instance ? FoodGrid::Instance->CurrentMeal() : QString();
    return Labels().contains(meal) ? meal : Labels().first();
}

void MealChoice::SetOnGrid(const QString& label)
{
    if (FoodGrid::Instance)
        FoodGrid::Instance->SetCurrentMeal(label);
}
