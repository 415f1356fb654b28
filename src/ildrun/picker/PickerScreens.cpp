/*
 * Registers the picker and the custom-length screen, each with a callback that fills it with
 * sample fasts. The samples go into the shared FastLogManager, and the screen must then read the
 * list again to include them. Both callbacks do nothing without a manager.
 */
#include "ildrun/IldrunScreens.h"

#include "backend/services/SaveSystem.h"
#include "ildrun/picker/CustomTimeScreen.h"
#include "ildrun/picker/PickerRules.h"
#include "ildrun/picker/SelectScreen.h"
#include "model/diary/FastLogManager.h"
#include "ui/stack/ScreenRegistry.h"

namespace {

/// An ended favourite of this many hours, started `daysAgo` days ago.
FastLogPtr SampleFavorite(int hours, int daysAgo)
{
    // Callers check FastLogManager::Instance first, since it is used here without a test.
    auto fast = std::make_shared<FastLog>(DateTime::UtcNow().AddDays(-daysAgo), hours, FastLog::NoWeight, false);
    fast->SetFastActive(false);
    fast->SetFastFavorite(true);
    FastLogManager::Instance->AddObject(fast);
    return fast;
}

} // namespace

void RegisterPickerScreens(ScreenRegistry& registry)
{
    const QString module = "Kindora.Ildrun";

    registry.Add<SelectScreen>(module, ScreenOptions::Tab(), [](SelectScreen* picker) {
        if (!FastLogManager::Instance)
            return;
        SampleFavorite(20, 9);
        SampleFavorite(40, 5);
        SampleFavorite(18, 2);
        picker->RefreshSavedFast();
    });
    // Opened for an earlier favourite of 40 hours.
    registry.Add<CustomTimeScreen>(module, ScreenOptions::Page(), [](CustomTimeScreen* custom) {
        if (!FastLogManager::Instance)
            return;
        SampleFavorite(40, 3);
        // The list is taken after the sample was added, because the index stored below is that of
        // its last entry: with five fasts it is 4.
        custom->TakeFasts();
        SaveSystem::SetInt(SavedCustomHoursKey, 40);
        SaveSystem::SetInt(LastCustomFastKey, int(custom->AllFasts().size()) - 1);
    });
}
