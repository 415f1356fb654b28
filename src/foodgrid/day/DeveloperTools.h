#pragma once

#include "engine/Routine.h"

class FoodGrid;

/// Operations of the food grid that no control offers.
namespace DeveloperTools {

/// Puts so many days, each filled with random foods to about its goal, in front of the diary's first.
Routine SimulateDays(FoodGrid* grid, int amount);
/// Asks for a name, and stores the present goals under it as a profile of the early versions' kind.
void CreateNewProfile(FoodGrid* grid);

} // namespace DeveloperTools
