/*
 * Registers the help screens under one QML module: the menu without options of its own, the intro
 * as a sheet and the grid tutorial as a full page.
 */
#include "shell/help/HelpScreens.h"

#include "shell/help/GridTutorial.h"
#include "shell/help/HelpMenu.h"
#include "shell/help/IntroTutorial.h"
#include "ui/stack/ScreenRegistry.h"

void RegisterHelpScreens(ScreenRegistry& registry)
{
    const QString module = "Kindora.Shell";

    registry.Add<HelpMenu>(module);
    registry.Add<IntroTutorial>(module, ScreenOptions::Sheet());
    registry.Add<GridTutorial>(module, ScreenOptions::FullPage());
}
