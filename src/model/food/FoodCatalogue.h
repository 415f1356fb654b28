#pragma once

#include "model/food/BaseFood.h"

/// The foods that ship with the app, as new records linked by id to the server's objects of the same catalogue.
///
/// They cost no files: one is written only once it has come to differ from what is packaged.
std::vector<FoodPtr> LoadPackagedFoods();
