/*
 * Opens the dialog that fits the row's field type and leaves it to the dialog's callback to
 * deliver the answer, so `Tapped` returns before anything has changed.
 */
#include "shell/settings/SetVariableButton.h"

#include "base/Log.h"
#include "shell/wizard/HeightPopup.h"
#include "ui/dialogs/Dialogs.h"

SetVariableButton::SetVariableButton(QObject* parent, QString variableName, QString title, FieldType popupType)
    : SettingRow(parent, std::move(variableName), std::move(title))
    , PopupType(popupType)
{
}

void SetVariableButton::Tapped()
{
    UIManager* manager = UIManager::ManagerInstance;
    // Only a dialog needs the manager. A two-option row and a custom row go on without one, and
    // past this check the height case can use `manager` unchecked.
    if (!manager && !Toggles() && PopupType != FieldType::Custom) {
        Log::Error(Log::Ui, "No Toolbar found!");
        return;
    }

    switch (PopupType) {
    case FieldType::String:
        // The dialog may be null, so it is tested before the hint is set.
        if (StringPopup* popup = AskForText(); popup && IsUsername)
            popup->AutoFillType = StringPopup::IOSAutoFillType::Username;
        break;
    case FieldType::Int:
        AskForInt();
        break;
    case FieldType::Float:
        if (NumberPopupText* popup = AskForFloat())
            popup->SetLabel(ResultLabelText);
        break;
    case FieldType::Options:
        AskForOption("Change Setting");
        break;
    case FieldType::Height:
        if (HeightPopup* popup = manager->Push<HeightPopup>())
            popup->OnClosedCallbackFloat = {this, &SettingRow::FloatResult};
        break;
    case FieldType::Custom:
        emit OnValueChanged();
        break;
    }
}
