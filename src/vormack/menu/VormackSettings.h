#pragma once

#include "common/settings/EditionSettings.h"

/// The exercise edition's settings: body weight, units, the barbell of the plate calculator, the date format and the
/// theme, each written back at every change, and in the edition's own app the account section over them.
class VormackSettings : public EditionSettings {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
public:
    static const QStringList ThemeTexts;
    /// What a body weight may be, in pounds.
    static constexpr float LightestWeight = 40;
    static constexpr float HeaviestWeight = 1000;

    VormackSettings();

protected:
    SettingsTable Table() const override;
    AccountSection* MakeAccount() override;
};
