#pragma once

#include "common/settings/EditionSettings.h"

/// The fasting edition's settings: one row for each setting of the user, written back at every change, and in the
/// edition's own app the account section over them.
class IldrunSettings : public EditionSettings {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
public:
    IldrunSettings();

protected:
    SettingsTable Table() const override;
    AccountSection* MakeAccount() override;
};
