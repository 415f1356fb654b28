#pragma once

#include "ui/widgets/settings/SettingRow.h"

/// The settings row of the fasting and exercise editions.
class ChangeVariableButton : public SettingRow {
    Q_OBJECT
public:
    enum class FieldType { String = 0, Int = 1, Float = 2, Options = 3, Custom = 4 };

    ChangeVariableButton(QObject* parent, QString variableName, QString title, FieldType popupType);

    FieldType PopupType;

    void Tapped() override;
    bool Toggles() const override { return PopupType == FieldType::Options && OptionLables.size() == 2; }

protected:
    float FormatterArgument(float number) const override { return std::trunc(number); }
};
