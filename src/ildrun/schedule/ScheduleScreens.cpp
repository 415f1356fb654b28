#include "ildrun/IldrunScreens.h"

#include "ildrun/schedule/IldrunSchedule.h"
#include "model/user/LocalUser.h"
#include "ui/stack/ScreenRegistry.h"

void RegisterScheduleScreens(ScreenRegistry& registry)
{
    // The developer screen shows a planned week: a long fast that runs into the next day, and an inactive one.
    registry.Add<IldrunSchedule>("Kindora.Ildrun", ScreenOptions::Tab(), [](IldrunSchedule*) {
        if (LocalUser::Instance)
            LocalUser::Instance->SetIldrunSchedule(
                "---|20,0,16,Active|20,0,16,Active|18,30,30,Active|8,0,8,Inactive|20,0,16,Inactive|12,0,24,Active");
    });
}
