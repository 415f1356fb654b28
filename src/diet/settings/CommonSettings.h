#pragma once

#include "ui/widgets/settings/SettingsTable.h"

/// The rows that more than one edition's settings have.
struct CommonSettings {
    static SettingSpec FullName();
    static SettingSpec Height();
    static SettingSpec Weight();
    static SettingSpec GoalWeight();
    static SettingSpec Metric();
    static SettingSpec CalendarFormat();
    static SettingSpec Theme();
};
