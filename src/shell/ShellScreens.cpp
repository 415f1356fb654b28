/*
 * Adds the start screen, the new user funnel, the account screens and a developer's window to the
 * registry. The first two share their options: no transition, no swiping back, and the chrome
 * covered.
 */
#include "shell/ShellScreens.h"

#include "device/Device.h"
#include "shell/account/AccountScreens.h"
#include "shell/developer/PluginTestWindow.h"
#include "shell/startup/NewUserFunnel.h"
#include "shell/startup/StartScreen.h"
#include "ui/stack/ScreenRegistry.h"

void RegisterShellScreens(ScreenRegistry& registry)
{
    const QString module = "Kindora.Shell";

    registry.Add<StartScreen>(
        module, {.transition = ScreenOptions::Transition::None, .swipeBack = false, .coversChrome = true},
        [](StartScreen*) { QuickStart::Instance->ShowOpening(Device::Instance().IsReachable()); });
    registry.Add<NewUserFunnel>(
        module, {.transition = ScreenOptions::Transition::None, .swipeBack = false, .coversChrome = true});
    RegisterAccountScreens(registry);
    // A developer's screen: no scene opens it.
    registry.Add<PluginTestWindow>(module);
}
