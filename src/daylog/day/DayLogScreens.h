#pragma once

class ScreenRegistry;

/// Adds the day log, its notes and its calendar.
void RegisterDayLogScreens(ScreenRegistry& registry);
