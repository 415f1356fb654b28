#include "vormack/VormackScreens.h"

#include "ui/stack/ScreenRegistry.h"

void RegisterPlanScreens(ScreenRegistry& /*registry*/) {}
