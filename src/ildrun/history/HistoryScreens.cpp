#include "ildrun/IldrunScreens.h"

#include "ui/stack/ScreenRegistry.h"

void RegisterHistoryScreens(ScreenRegistry& /*registry*/) {}
