/*
 * Passes typed reads and writes on to the device's preferences. Dates have no type of their own
 * there, so they travel through the text calls as the decimal digits of their binary form, which
 * keeps the kind along with the ticks.
 */
#include "backend/services/SaveSystem.h"

#include "base/Numbers.h"
#include "device/Device.h"

int SaveSystem::GetInt(const QString& key, int fallback)
{
    return Device::Instance().Preferences().GetInt(key, fallback);
}

void SaveSystem::SetInt(const QString& key, int value)
{
    Device::Instance().Preferences().SetInt(key, value);
}

float SaveSystem::GetFloat(const QString& key, float fallback)
{
    return Device::Instance().Preferences().GetFloat(key, fallback);
}

void SaveSystem::SetFloat(const QString& key, float value)
{
    Device::Instance().Preferences().SetFloat(key, value);
}

QString SaveSystem::GetString(const QString& key, const QString& fallback)
{
    return Device::Instance().Preferences().GetString(key, fallback);
}

void SaveSystem::SetString(const QString& key, const QString& value)
{
    Device::Instance().Preferences().SetString(key, value);
}

DateTime SaveSystem::GetDate(const QString& key, DateTime fallback)
{
    // Text that is no number and a number that `FromBinary` rejects both end at the fallback.
    const std::optional<int64_t> binary = ParseInt64(GetString(key));
    return binary ? DateTime::FromBinary(*binary).value_or(fallback) : fallback;
}

void SaveSystem::SetDate(const QString& key, DateTime value)
{
    SetString(key, QString::number(value.ToBinary()));
}

bool SaveSystem::KeyExists(const QString& key)
{
    return Device::Instance().Preferences().HasKey(key);
}
