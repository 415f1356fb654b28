#include "goals/GoalScreens.h"

#include "goals/stats/StatsWindow.h"
#include "ui/stack/ScreenRegistry.h"

void RegisterGoalScreens(ScreenRegistry& registry)
{
    registry.Add<StatsWindow>("Kindora.Goals", ScreenOptions::Tab());
}
