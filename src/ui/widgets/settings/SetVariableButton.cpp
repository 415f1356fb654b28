/*
 * Adapts the dialogs of a settings row and adds one for height, whose answer comes back through
 * FloatResult like a typed number.
 */
#include "ui/widgets/settings/SetVariableButton.h"

#include "base/Log.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/numbers/HeightPopup.h"

void SetVariableButton::Tapped()
{
    // Toggling and custom rows open no dialog here, so they work without a manager.
    if (UIManager::ManagerInstance || Toggles() || PopupType == FieldType::Custom)
        SettingRow::Tapped();
    else
        Log::Error(Log::Ui, "No Toolbar found!");
}

void SetVariableButton::AdjustTextDialog(StringPopup& dialog) const
{
    if (IsUsername)
        dialog.AutoFillType = StringPopup::IOSAutoFillType::Username;
}

void SetVariableButton::AdjustFloatDialog(NumberPopupText& dialog) const
{
    dialog.SetLabel(ResultLabelText);
}

void SetVariableButton::AskForHeight()
{
    // Tapped lets a height row get here only when the manager exists; the popup itself may still
    // be null.
    if (HeightPopup* popup = UIManager::ManagerInstance->Push<HeightPopup>())
        popup->OnClosedCallbackFloat = {this, &SettingRow::FloatResult};
}
