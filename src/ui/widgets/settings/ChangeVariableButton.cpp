#include "ui/widgets/settings/ChangeVariableButton.h"

#include "ui/dialogs/numbers/NumberPopupText.h"

ChangeVariableButton::ChangeVariableButton(QObject* parent, QString variableName, QString title, FieldType popupType)
    : SettingRow(parent, std::move(variableName), std::move(title))
    , PopupType(popupType)
{
}

void ChangeVariableButton::Tapped()
{
    switch (PopupType) {
    case FieldType::String:
        AskForText();
        break;
    case FieldType::Int:
        AskForInt();
        break;
    case FieldType::Float:
        if (NumberPopupText* popup = AskForFloat())
            popup->IncrementAmount = 0.1f;
        break;
    case FieldType::Options:
        AskForOption({});
        break;
    case FieldType::Custom:
        emit OnValueChanged();
        break;
    }
}
