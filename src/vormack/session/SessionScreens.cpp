#include "vormack/VormackScreens.h"

#include "ui/stack/ScreenRegistry.h"

void RegisterSessionScreens(ScreenRegistry& /*registry*/) {}
