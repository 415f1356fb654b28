/*
 * Registers the contact popup as a dialog, with a function that fills in a fixed message, and the
 * contact form as a full page without one.
 */
#include "support/SupportScreens.h"

#include "support/ContactFormWindow.h"
#include "support/ContactUsPopup.h"
#include "ui/stack/ScreenRegistry.h"

void RegisterSupportScreens(ScreenRegistry& registry)
{
    const QString module = "Kindora.Support";

    registry.Add<ContactUsPopup>(module, ScreenOptions::Dialog(),
                                 [](ContactUsPopup* popup) { popup->SetText("The grid does not show my foods."); });
    registry.Add<ContactFormWindow>(module, ScreenOptions::FullPage());
}
