#pragma once

class ScreenRegistry;

/// Every screen of the fast scenes.
void RegisterIldrunScreens(ScreenRegistry& registry);

// Each area of the edition registers its own screens.
void RegisterTimerScreens(ScreenRegistry& registry);
void RegisterPickerScreens(ScreenRegistry& registry);
void RegisterScheduleScreens(ScreenRegistry& registry);
void RegisterHistoryScreens(ScreenRegistry& registry);
void RegisterMenuScreens(ScreenRegistry& registry);
