/*
 * Reads and sets the grid's current meal, falling back to the first label when there is no logger
 * or its meal is unknown.
 */
#include "daylog/portions/MealChoice.h"

#include "common/logging/FoodLogging.h"

QString MealChoice::OfGrid()
{
    const QString meal = FoodLogging::Instance ? FoodLogging::Instance->CurrentMeal() : QString();
    return Labels().contains(meal) ? meal : Labels().first();
}

void MealChoice::SetOnGrid(const QString& label)
{
    if (FoodLogging::Instance)
        FoodLogging::Instance->SetCurrentMeal(label);
}
