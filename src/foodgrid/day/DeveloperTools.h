#pragma once

#include "engine/Routine.h"

class FoodGrid;

/// Operations of the food grid that no control offers.
namespace DeveloperTools {

/// Puts so many days, each filled with random foods to about its goal, or with so many `entries` when they are given,
/// in front of the diary's first.
Routine SimulateDays(FoodGrid* grid, int amount, int entries = 0);
/// Asks for a name, and stores the present goals under it as a profile of the early versions' kind.
void CreateNewProfile(FoodGrid* grid);

} // namespace DeveloperTools
