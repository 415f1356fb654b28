#include "coaching/CoachingScreens.h"

#include "ui/stack/ScreenRegistry.h"

void RegisterCoachingScreens(ScreenRegistry& registry)
{
    const QString module = "Kindora.Coaching";
    Q_UNUSED(registry);
    Q_UNUSED(module);
}
