#include "ildrun/IldrunScreens.h"

#include "ui/stack/ScreenRegistry.h"

void RegisterMenuScreens(ScreenRegistry& /*registry*/) {}
