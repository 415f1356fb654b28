/*
 * Enters three account screens in the registry; the plain form is added with an explicit name and
 * view address, since neither matches its class name, AccountCreatorWindow.
 */
#include "shell/account/AccountScreens.h"

#include "shell/account/AccountCreator.h"
#include "shell/account/UserAccountWindow.h"
#include "shell/account/UserProfileWindow.h"
#include "ui/stack/ScreenRegistry.h"

void RegisterAccountScreens(ScreenRegistry& registry)
{
    const QString module = "Kindora.Shell";

    registry.Add<UserAccountWindow>(
        module, {.transition = ScreenOptions::Transition::Fade, .swipeBack = false, .coversChrome = true});
    registry.Add<UserProfileWindow>(module, ScreenOptions::Tab());
    registry.AddAs<AccountCreatorWindow>("AccountCreator", ScreenRegistry::ViewUrl(module, "AccountCreatorView"));
}
