#pragma once

#include <QString>

/// Where a setting is kept. "The device" is its key-value store, which never leaves it.
enum class SettingStore {
    User,             ///< On the user record, with a copy on the device to fall back on.
    UserOrDefault,    ///< The same, but it reads as its default while there is no account component.
    UserOnly,         ///< On the user record alone.
    UserMirrored,     ///< Read from the user record alone, though the device gets a copy.
    Library,          ///< On the library record, with a copy on the device to fall back on.
    LibraryOrDefault, ///< The same, but it reads as its default while there is no library record.
    Device,
    DeviceUnread, ///< Written to the device, but it always reads as its default.
};

/// The account keeps the setting, and the device's copy is read while it has none.
constexpr bool FallsBackOnDevice(SettingStore store)
{
    using enum SettingStore;
    return store == User || store == UserOrDefault || store == Library || store == LibraryOrDefault;
}

// `T` is bool, int, float, QString or DateTime.
template <class T>
T ReadSetting(SettingStore store, const QString& key, const T& fallback);
template <class T>
void WriteSetting(SettingStore store, const QString& key, const T& value);
