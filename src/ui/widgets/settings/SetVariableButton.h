#pragma once

#include "ui/widgets/settings/SettingRow.h"

/// The settings row of the diet editions, which can also ask for a body height.
class SetVariableButton : public SettingRow {
    Q_OBJECT
public:
    using SettingRow::SettingRow;

    /// The text dialog tells a password manager that it asks for a user name.
    bool IsUsername = false;

    void Tapped() override;

protected:
    void AdjustTextDialog(StringPopup& dialog) const override;
    void AdjustFloatDialog(NumberPopupText& dialog) const override;
    void AskForHeight() override;
};
