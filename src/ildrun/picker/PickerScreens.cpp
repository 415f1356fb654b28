#include "ildrun/IldrunScreens.h"

#include "ui/stack/ScreenRegistry.h"

void RegisterPickerScreens(ScreenRegistry& /*registry*/) {}
