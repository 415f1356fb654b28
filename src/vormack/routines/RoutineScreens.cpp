/*
 * Registers the routine picker as a page in the screen registry.
 */
#include "vormack/VormackScreens.h"

#include "ui/stack/ScreenRegistry.h"
#include "vormack/routines/RoutinePicker.h"

void RegisterRoutineScreens(ScreenRegistry& registry)
{
    registry.Add<RoutinePicker>("Kindora.Vormack", ScreenOptions::Page());
}
