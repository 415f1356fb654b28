#include "goals/GoalScreens.h"

#include "ui/stack/ScreenRegistry.h"

void RegisterGoalScreens(ScreenRegistry& /*registry*/) {}
