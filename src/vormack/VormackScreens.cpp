#include "vormack/VormackScreens.h"

void RegisterVormackScreens(ScreenRegistry& registry)
{
    RegisterPlanScreens(registry);
    RegisterSessionScreens(registry);
    RegisterExerciseHistoryScreens(registry);
    RegisterExercisePickerScreens(registry);
    RegisterEditScreens(registry);
    RegisterExerciseStatsScreens(registry);
    RegisterExerciseGoalScreens(registry);
}
