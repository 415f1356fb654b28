#pragma once

#include "daylog/day/EatenFoodCategory.h"

class Meal;
class UIState;

/// Opens the meal creator on foods of the day. The parts of logged meals are left out.
namespace MealsFromLog {

/// The creator takes the day log's place on the stack.
void CreateMeal(UIState* dayLog, std::vector<EatenFood> entries);
/// The new meal of the whole day that the creator opens on.
std::shared_ptr<Meal> WholeDayMeal(std::vector<EatenFood> entries);
/// Says what to do instead when the section has no foods and the day no meal.
void CreateSectionMeal(UIState* dayLog, const std::vector<EatenFoodCategory>& sections, const QString& label);

} // namespace MealsFromLog
