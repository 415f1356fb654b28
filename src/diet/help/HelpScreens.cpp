/*
 * Registers the help screens under one QML module; the menu uses the default options, the
 * tutorials a sheet and a full page.
 */
#include "diet/help/HelpScreens.h"

#include "diet/help/GridTutorial.h"
#include "diet/help/HelpMenu.h"
#include "diet/help/IntroTutorial.h"
#include "ui/stack/ScreenRegistry.h"

void RegisterHelpScreens(ScreenRegistry& registry)
{
    const QString module = "Kindora.Diet";

    registry.Add<HelpMenu>(module);
    registry.Add<IntroTutorial>(module, ScreenOptions::Sheet());
    registry.Add<GridTutorial>(module, ScreenOptions::FullPage());
}
