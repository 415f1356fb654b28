/*
 * Enters the message thread, the coach screen and the sign-up in the registry it is given, each as
 * a full page under the same module name.
 */
#include "coaching/CoachingScreens.h"

#include "coaching/coach/CoachingDisplayWindow.h"
#include "coaching/signup/CoachingSignUpScreen.h"
#include "coaching/thread/CoachingMessageWindow.h"
#include "ui/stack/ScreenRegistry.h"

void RegisterCoachingScreens(ScreenRegistry& registry)
{
    const QString module = "Kindora.Coaching";
    registry.Add<CoachingMessageWindow>(module, ScreenOptions::FullPage());
    registry.Add<CoachingDisplayWindow>(module, ScreenOptions::FullPage());
    registry.Add<CoachingSignUpScreen>(module, ScreenOptions::FullPage());
}
