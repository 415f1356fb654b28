#include "vormack/VormackScreens.h"

void RegisterVormackScreens(ScreenRegistry& registry)
{
    RegisterPlanScreens(registry);
    RegisterSessionScreens(registry);
    RegisterExerciseHistoryScreens(registry);
    RegisterExercisePickerScreens(registry);
    RegisterVormackMenuScreens(registry);
}
