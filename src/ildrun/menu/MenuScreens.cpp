/*
 * Registers the fasting edition's menu as a tab, and its help and settings screens as pages.
 */
#include "ildrun/IldrunScreens.h"

#include "ildrun/menu/IldrunMainMenu.h"
#include "ildrun/menu/IldrunSettings.h"
#include "ildrun/menu/SupportScreen.h"
#include "ui/stack/ScreenRegistry.h"

void RegisterMenuScreens(ScreenRegistry& registry)
{
    const QString module = "Kindora.Ildrun";

    registry.Add<IldrunMainMenu>(module, ScreenOptions::Tab());
    registry.Add<SupportScreen>(module, ScreenOptions::Page());
    // Settings need an explicit name and view, because they are drawn by the view in
    // Kindora.Common.
    registry.AddAs<IldrunSettings>("IldrunSettings", ScreenRegistry::ViewUrl("Kindora.Common", "EditionSettingsView"),
                                   ScreenOptions::Page());
}
