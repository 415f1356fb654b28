#include "ildrun/IldrunScreens.h"

void RegisterIldrunScreens(ScreenRegistry& registry)
{
    RegisterTimerScreens(registry);
    RegisterPickerScreens(registry);
    RegisterScheduleScreens(registry);
    RegisterHistoryScreens(registry);
    RegisterMenuScreens(registry);
}
