#include "vormack/VormackScreens.h"

#include "ui/stack/ScreenRegistry.h"

void RegisterExerciseHistoryScreens(ScreenRegistry& /*registry*/) {}
