#pragma once

class ScreenRegistry;

/// Every screen of the exercise scenes.
void RegisterVormackScreens(ScreenRegistry& registry);

// Each area of the edition registers its own screens.
void RegisterPlanScreens(ScreenRegistry& registry);
void RegisterSessionScreens(ScreenRegistry& registry);
void RegisterExerciseHistoryScreens(ScreenRegistry& registry);
void RegisterExercisePickerScreens(ScreenRegistry& registry);
void RegisterRoutineScreens(ScreenRegistry& registry);
void RegisterCustomExerciseScreens(ScreenRegistry& registry);
void RegisterVormackMenuScreens(ScreenRegistry& registry);
