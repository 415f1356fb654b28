/*
 * Presses the parent button on the first start and records that under UniqueID; later starts find
 * the key and at most hide the button.
 */
#include "ui/dialogs/buttons/HitHelpButtonFirstTime.h"

#include "base/Log.h"
#include "device/Device.h"

void HitHelpButtonFirstTime::Start()
{
    PreferenceStore& store = Device::Instance().Preferences();
    QObject* button = parent();
    // Only the key's presence counts, not its value.
    if (store.HasKey(UniqueID)) {
        if (DisableIfSeen && button)
            button->setProperty("visible", false);
        return;
    }
    if (button && button->metaObject()->indexOfSignal("clicked()") >= 0)
        QMetaObject::invokeMethod(button, "clicked");
    else
        Log::Error(Log::Ui, "HitHelpButtonFirstTime must be used with a button!");
    store.SetInt(UniqueID, 1);
}
