#pragma once

#include "ui/widgets/settings/SettingsScreen.h"

/// The settings screen of the diet editions.
class SettingsMenu : public SettingsScreen {
    Q_OBJECT
public:
    /// The screen asks a new user for their details, in place of being opened from the menu. Set before it starts.
    bool FirstStartUp = false;

    /// "Off" for 0 days.
    static QString DaysFormat(float days);

    /// Tells where the nutrition goals went.
    void AddProfileHelp();

protected:
    SettingsTable Table() const override;
    void Start() override;
};
