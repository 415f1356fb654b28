/*
 * Routes the reads and writes of a setting to the user record, the library record or the device's
 * key-value store, as its `SettingStore` says. Writes leave a copy on the device for every store
 * but `UserOnly`, and four of the stores read that copy as the fallback for what the account's
 * record lacks. Either record may be absent, so both paths check for it on each call.
 */
#include "model/user/SettingStore.h"

#include "backend/account/FitnessUser.h"
#include "backend/services/FitnessLibrary.h"
#include "backend/services/SaveSystem.h"

namespace {

/// The device store's operations for values of one type.
template <class T>
constexpr auto DeviceAccess()
{
    // The last branch takes whatever type is not named above it, so a new type without a branch of
    // its own would be handled as a date.
    if constexpr (std::is_same_v<T, bool>)
        return std::pair(&SaveSystem::GetBool, &SaveSystem::SetBool);
    else if constexpr (std::is_same_v<T, int>)
        return std::pair(&SaveSystem::GetInt, &SaveSystem::SetInt);
    else if constexpr (std::is_same_v<T, float>)
        return std::pair(&SaveSystem::GetFloat, &SaveSystem::SetFloat);
    else if constexpr (std::is_same_v<T, QString>)
        return std::pair(&SaveSystem::GetString, &SaveSystem::SetString);
    else
        return std::pair(&SaveSystem::GetDate, &SaveSystem::SetDate);
}

} // namespace

template <class T>
T ReadSetting(SettingStore store, const QString& key, const T& fallback)
{
    // A lambda, so that the device is read only in the cases that use its copy.
    const auto deviceCopy = [&] { return DeviceAccess<T>().first(key, fallback); };
    const bool hasAccount = FitnessUser::Instance;
    const Library* library = FitnessLibrary::Instance.get();
    switch (store) {
    case SettingStore::User:
        return hasAccount ? FitnessUser::Get(key, deviceCopy()) : deviceCopy();
    case SettingStore::UserOrDefault:
        return hasAccount ? FitnessUser::Get(key, deviceCopy()) : fallback;
    case SettingStore::UserOnly:
    case SettingStore::UserMirrored:
        return hasAccount ? FitnessUser::Get(key, fallback) : fallback;
    case SettingStore::Library:
        return library ? library->Get(key, deviceCopy()) : deviceCopy();
    case SettingStore::LibraryOrDefault:
        return library ? library->Get(key, deviceCopy()) : fallback;
    case SettingStore::Device:
        return deviceCopy();
    case SettingStore::DeviceUnread:
        break;
    }
    return fallback;
}

template <class T>
void WriteSetting(SettingStore store, const QString& key, const T& value)
{
    if (store != SettingStore::UserOnly)
        DeviceAccess<T>().second(key, value);
    switch (store) {
    case SettingStore::User:
    case SettingStore::UserOrDefault:
    case SettingStore::UserOnly:
    case SettingStore::UserMirrored:
        // With no account component the write ends at the device's copy, which `User` then reads
        // back.
        if (FitnessUser::Instance)
            FitnessUser::Instance->Set(key, value, true);
        break;
    case SettingStore::Library:
    case SettingStore::LibraryOrDefault:
        // The library record is marked dirty after the change; without a record, the device's copy
        // written above is what `Library` reads back.
        if (const auto library = FitnessLibrary::Instance) {
            library->Set(key, value);
            library->SetDirty(true);
        }
        break;
    case SettingStore::Device:
    case SettingStore::DeviceUnread:
        break;
    }
}

// The templates are defined in this file, so other files can link only against the types
// instantiated here.
#define SETTING_TYPE(T)                                                                                                \
    template T ReadSetting(SettingStore, const QString&, const T&);                                                    \
    template void WriteSetting(SettingStore, const QString&, const T&);
SETTING_TYPE(bool)
SETTING_TYPE(int)
SETTING_TYPE(float)
SETTING_TYPE(QString)
SETTING_TYPE(DateTime)
#undef SETTING_TYPE
