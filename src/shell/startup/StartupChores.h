#pragma once

// The small jobs that bring stored data up to date at a start.

/// Turns the nutrition profiles of early versions into goals.
void NutritionProfileConversionOnce();
/// Enters this device in the account's list of devices.
void CheckForNewDevice();
/// Hides the foods that do not suit the edition's diet, unless the user has hidden some already.
void CheckForHiddenFoods();
/// Notes on the account that this device and this version used it last.
void StampLastUse();
