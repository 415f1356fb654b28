#include "ildrun/IldrunScreens.h"

#include "ildrun/timer/FastScreen.h"
#include "ildrun/timer/GoalScreen.h"
#include "model/diary/FastLog.h"
#include "model/diary/FastLogManager.h"
#include "model/user/LocalUser.h"
#include "ui/stack/ScreenRegistry.h"

namespace {

/// For the developer screens: a fast of `hours` that began `hoursAgo` hours ago, as the current one while it runs.
/// An ended one is only shown: it is neither written to the diary nor sent.
std::shared_ptr<FastLog> SampleFast(double hoursAgo, int hours, bool ended)
{
    const DateTime start = DateTime::UtcNow().AddHours(-hoursAgo);
    auto fast = std::make_shared<FastLog>(start, hours, FastLog::NoWeight, false);
    if (ended) {
        fast->SetEndDate(start.AddHours(hours));
        fast->SetFastActive(false);
    }
    fast->SetWaterGlasses(3.5f);
    fast->SetSaltGrams(4);
    if (!ended)
        fast->SetDirty(true);
    if (FastLogManager::Instance)
        FastLogManager::Instance->AddObject(fast);
    return fast;
}

} // namespace

void RegisterTimerScreens(ScreenRegistry& registry)
{
    const QString module = "Kindora.Ildrun";

    registry.Add<FastScreen>(module, ScreenOptions::Tab(), [](FastScreen*) {
        if (LocalUser::Instance)
            LocalUser::Instance->CurrentFast = SampleFast(10.5, 16, false);
    });
    registry.Add<GoalScreen>(module, ScreenOptions::Page(), [](GoalScreen*) {
        const double ago[] = {130, 100, 76, 50, 18.5};
        const int lengths[] = {16, 18, 20, 24, 16};
        for (int i = 0; i < 5; ++i)
            SampleFast(ago[i], lengths[i], true);
    });
}
