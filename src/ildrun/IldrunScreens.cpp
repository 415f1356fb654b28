#include "ildrun/IldrunScreens.h"

#include "engine/Component.h"
#include "ildrun/history/LogsScreen.h"
#include "ildrun/schedule/IldrunSchedule.h"

void RegisterIldrunScreens(ScreenRegistry& registry)
{
    RegisterTimerScreens(registry);
    RegisterPickerScreens(registry);
    RegisterScheduleScreens(registry);
    RegisterHistoryScreens(registry);
    RegisterMenuScreens(registry);
}

QList<Rehearsal::Screen> IldrunRehearsedScreens()
{
    // Each fills itself as it starts, a frame after it wakes and before its view is built.
    return {
        [](QObject* owner) -> UIState* { return Component::Create<LogsScreen>(owner); },
        [](QObject* owner) -> UIState* { return Component::Create<IldrunSchedule>(owner); },
    };
}
