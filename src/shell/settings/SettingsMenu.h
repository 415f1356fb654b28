#pragma once

#include "shell/settings/SettingsScreen.h"

/// The settings screen of the diet editions.
class SettingsMenu : public SettingsScreen {
    Q_OBJECT
protected:
    SettingsTable Table() const override;
};
