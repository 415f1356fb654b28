#pragma once

#include "ui/widgets/settings/SettingRow.h"

/// The settings row of the fasting and exercise editions.
class ChangeVariableButton : public SettingRow {
    Q_OBJECT
public:
    using SettingRow::SettingRow;

protected:
    float FormatterArgument(float number) const override { return std::trunc(number); }
    void AdjustFloatDialog(NumberPopupText& dialog) const override;
};
