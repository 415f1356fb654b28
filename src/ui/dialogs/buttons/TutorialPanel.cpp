/*
 * Counts the app's returns to the front in the device's preferences, and shows the panel when the
 * count equals ShowOnCount.
 */
#include "ui/dialogs/buttons/TutorialPanel.h"

#include "device/Device.h"

void TutorialPanel::OnApplicationFocus(bool focused)
{
    if (!focused)
        return;
    PreferenceStore& store = Device::Instance().Preferences();
    const int count = store.GetInt(UniqueID, 1);
    if (count == ShowOnCount)
        Set(m_panelShown, true);
    if (count < std::numeric_limits<int>::max())
        store.SetInt(UniqueID, count + 1);
}
