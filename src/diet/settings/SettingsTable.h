#pragma once

#include "diet/settings/SetVariableButton.h"

class SettingsScreen;

/// One row of a settings screen: how it looks, and how it is tied to a stored setting.
struct SettingSpec {
    QString key;
    QString title;
    QString hint = {};
    SetVariableButton::FieldType kind = SetVariableButton::FieldType::Options;
    /// The message of the row's dialog.
    QString message = {};
    QStringList labels = {};
    /// Shows the stored value in the row.
    std::function<void(SettingRow&)> load = {};
    /// Stores the row's value. Whatever it turns down, the row goes back to what is stored.
    std::function<void(SettingRow&, SettingsScreen&)> save = {};
};

/// The rows under one heading.
struct SettingGroup {
    QString title;
    std::vector<SettingSpec> rows;
    /// A remark below the last row.
    QString note = {};
};

using SettingsTable = std::vector<SettingGroup>;

// Rows for the plain settings of `LocalUser`, named as in StoredSettings.inc.

/// A row of two labels, of which the first stands for true.
SettingSpec SwitchSetting(const QString& key, const QString& title, const QString& setting, const QString& hint = {},
                          const QStringList& labels = {"Yes", "No"});
/// A text that is typed, or chosen when there are labels.
SettingSpec TextSetting(const QString& key, const QString& title, const QString& setting, const QString& message,
                        const QStringList& labels = {});
/// The same row, with a step that follows each of its saves.
SettingSpec AfterSave(SettingSpec spec, std::function<void(SettingsScreen&)> step);
