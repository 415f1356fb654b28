#include "ildrun/IldrunScreens.h"

#include "ui/stack/ScreenRegistry.h"

void RegisterScheduleScreens(ScreenRegistry& /*registry*/) {}
