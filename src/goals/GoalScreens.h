#pragma once

class ScreenRegistry;

/// Adds the goal window, the goal editor and viewer, and the statistics.
void RegisterGoalScreens(ScreenRegistry& registry);
