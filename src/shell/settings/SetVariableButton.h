#pragma once

#include "ui/widgets/settings/SettingRow.h"

/// The settings row of the diet editions, which can also ask for a body height.
class SetVariableButton : public SettingRow {
    Q_OBJECT
public:
    enum class FieldType { String = 0, Int = 1, Float = 2, Options = 3, Height = 4, Custom = 5 };

    SetVariableButton(QObject* parent, QString variableName, QString title, FieldType popupType);

    FieldType PopupType;
    /// The text dialog tells a password manager that it asks for a user name.
    bool IsUsername = false;

    void Tapped() override;
    bool Toggles() const override { return PopupType == FieldType::Options && OptionLables.size() == 2; }
};
