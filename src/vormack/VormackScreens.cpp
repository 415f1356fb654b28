#include "vormack/VormackScreens.h"

void RegisterVormackScreens(ScreenRegistry& registry)
{
    RegisterPlanScreens(registry);
    RegisterSessionScreens(registry);
    RegisterExerciseHistoryScreens(registry);
    RegisterExercisePickerScreens(registry);
    RegisterRoutineScreens(registry);
    RegisterCustomExerciseScreens(registry);
    RegisterVormackMenuScreens(registry);
    RegisterEditScreens(registry);
    RegisterExerciseStatsScreens(registry);
    RegisterExerciseGoalScreens(registry);
}
