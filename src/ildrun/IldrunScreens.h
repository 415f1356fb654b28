#pragma once

#include "ui/stack/Rehearsal.h"

class ScreenRegistry;

/// Every screen of the fast scenes.
void RegisterIldrunScreens(ScreenRegistry& registry);
/// The screens that a fasting user opens first from the timer, to be built once ahead: the history and the schedule.
QList<Rehearsal::Screen> IldrunRehearsedScreens();

// Each area of the edition registers its own screens.
void RegisterTimerScreens(ScreenRegistry& registry);
void RegisterPickerScreens(ScreenRegistry& registry);
void RegisterScheduleScreens(ScreenRegistry& registry);
void RegisterHistoryScreens(ScreenRegistry& registry);
void RegisterMenuScreens(ScreenRegistry& registry);
