/*
 * Keeps an account's favourites, devices, hidden foods and settings in the fields of one record,
 * and mirrors them, apart from the hidden foods, in the device's store through `SaveSystem`. Reads
 * prefer the record and turn to the device when it has nothing; writes go to both and then mark
 * the record dirty. The two lists share one mirroring helper, while the settings are packed as
 * "key|value" texts into a single list field.
 */
#include "backend/services/Library.h"

#include "backend/services/SaveSystem.h"
#include "base/Numbers.h"

namespace {

/// A list of the record that the device keeps a copy of.
struct MirroredList {
    const char* field;
    const char* deviceKey;
    QChar separator;

    QStringList Read(const Library& library) const
    {
        const QStringList entries = library.Get<QStringList>(field);
        return entries.isEmpty() ? SaveSystem::GetString(deviceKey).split(separator) : entries;
    }

    void Write(Library& library, QStringList entries) const
    {
        // `Read` can hand out one empty id, which a caller that edits the list and sets it again
        // would otherwise store for good.
        entries.removeAll(QString());
        SaveSystem::SetString(deviceKey, entries.join(separator));
        library.Set(field, entries);
        library.SetDirty(true);
    }
};

constexpr MirroredList FavoriteList{"Favorites", "FavoritesSave", u'|'};
constexpr MirroredList DeviceList{"AllDeviceIDsAndModels", "AllDeviceIDsAndModels", u'+'};

} // namespace

Library::Library()
{
    PublicRead = false;
    PublicWrite = false;
}

QStringList Library::Favorites() const
{
    return FavoriteList.Read(*this);
}

void Library::SetFavorites(const QStringList& ids)
{
    FavoriteList.Write(*this, ids);
}

QString Library::HiddenFoods() const
{
    return Get<QString>("HiddenFoods");
}

void Library::SetHiddenFoods(const QString& ids)
{
    Set("HiddenFoods", ids);
    SetDirty(true);
}

QStringList Library::AllDeviceIDsAndModels() const
{
    return DeviceList.Read(*this);
}

void Library::SetAllDeviceIDsAndModels(const QStringList& entries)
{
    DeviceList.Write(*this, entries);
}

void Library::SetKey(const QString& key, const QString& value)
{
    SaveSystem::SetString(key, value);
    const QString prefix = key + u'|';
    QStringList pairs = Get<QStringList>("KeyPairs");
    // Drops the earlier pair of this key, so that one remains. As the prefix ends in the
    // separator, setting "Unit" leaves "Units|1" alone.
    pairs.removeIf([&](const QString& pair) { return pair.startsWith(prefix); });
    pairs.append(prefix + value);
    Set("KeyPairs", pairs);
    SetDirty(true);
}

QString Library::GetKey(const QString& key) const
{
    for (const QString& pair : Get<QStringList>("KeyPairs")) {
        if (pair.startsWith(key + u'|'))
            return pair.count(u'|') == 1 ? pair.sliced(key.size() + 1) : QString();
    }
    // Reached only when the record has no pair for the key.
    return SaveSystem::GetString(key);
}

int Library::GetKeyAsInt(const QString& key, int backup) const
{
    return ParseInt(GetKey(key)).value_or(backup);
}

float Library::GetKeyAsFloat(const QString& key, float backup) const
{
    return ParseFloat(GetKey(key)).value_or(backup);
}
