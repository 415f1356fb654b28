/*
 * Registers the main menu as a tab and the settings menu under an explicit name and view, then
 * lets the help add its own screens.
 */
#include "diet/DietScreens.h"

#include "diet/help/HelpScreens.h"
#include "diet/menu/MainMenu.h"
#include "diet/settings/SettingsMenu.h"
#include "ui/stack/ScreenRegistry.h"

void RegisterDietScreens(ScreenRegistry& registry)
{
    const QString module = "Kindora.Diet";

    registry.Add<MainMenu>(module, ScreenOptions::Tab());
    registry.AddAs<SettingsMenu>("SettingsMenu", ScreenRegistry::ViewUrl(module, "SettingsScreenView"));
    RegisterHelpScreens(registry);
}
