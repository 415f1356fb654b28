/*
 * Registers the exercise edition's menu screens, each with the way it is presented, and defines
 * the toolbar's call that pushes the tutorial.
 */
#include "vormack/VormackScreens.h"

#include "ui/stack/ScreenRegistry.h"
#include "vormack/menu/VormackCustomerSupport.h"
#include "vormack/menu/VormackMainMenu.h"
#include "vormack/menu/VormackSettings.h"
#include "vormack/navigation/VormackToolbar.h"
#include "vormack/tutorial/VormackTutorial.h"

void RegisterVormackMenuScreens(ScreenRegistry& registry)
{
    const QString module = "Kindora.Vormack";

    registry.Add<VormackMainMenu>(module, ScreenOptions::Tab());
    registry.Add<VormackCustomerSupport>(module, ScreenOptions::Page());
    // Takes its view from the common module by address, unlike the other screens here, which name
    // only their own module.
    registry.AddAs<VormackSettings>("VormackSettings", ScreenRegistry::ViewUrl("Kindora.Common", "EditionSettingsView"),
                                    ScreenOptions::Page());
    // Over the bar too: only its own buttons end it.
    registry.Add<VormackTutorial>(module, ScreenOptions::Sheet());
}

UIState* VormackToolbar::PushIntroTutorial()
{
    // The cast yields null when no tutorial was pushed, so callers must allow for that.
    return qobject_cast<VormackTutorial*>(Push<VormackTutorial>());
}
