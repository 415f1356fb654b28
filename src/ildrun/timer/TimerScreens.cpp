#include "ildrun/IldrunScreens.h"

#include "ui/stack/ScreenRegistry.h"

void RegisterTimerScreens(ScreenRegistry& /*registry*/) {}
