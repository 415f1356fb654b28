#pragma once

#include "ui/widgets/settings/SettingRow.h"

#include <functional>
#include <vector>

class SettingsScreen;

/// One row of a settings screen: how it looks, how it is tied to a stored setting, and what a change of it sets off.
struct SettingSpec {
    QString key;
    QString title;
    QString hint = {};
    SettingRow::FieldType kind = SettingRow::FieldType::Options;
    /// The message of the row's dialog.
    QString message = {};
    QStringList labels = {};
    /// A unit that follows the value.
    QString unit = {};
    /// Shows the stored value in the row.
    std::function<void(SettingRow&)> load = {};
    /// Stores the row's value. Whatever it turns down, the row goes back to what is stored.
    std::function<void(SettingRow&, SettingsScreen&)> save = {};
    /// What follows a change once it is stored, while the rows store nothing: a message, a swap of screens, or other
    /// rows shown anew.
    std::function<void(SettingsScreen&)> changed = {};
    /// Last touches to the row's number dialog, such as the bounds of what may be typed.
    std::function<void(NumberPopupText&)> dialog = {};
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
/// A whole number that is typed, followed by its unit.
SettingSpec IntSetting(const QString& key, const QString& title, const QString& setting, const QString& message,
                       const QString& unit, const QString& hint = {});
/// The same row, with a step that follows each of its changes.
SettingSpec AfterSave(SettingSpec spec, std::function<void(SettingsScreen&)> step);
