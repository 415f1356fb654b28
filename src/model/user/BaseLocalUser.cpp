/*
 * Reads and writes the user's settings, most of them through accessors that macros generate from
 * one list of settings. Each accessor goes to its store at every call, and nothing is kept in the
 * object. Favourites and hidden foods live in the library record while there is one and otherwise
 * in text on the device, with ids joined by a bar. When a user gets an account, the settings made
 * on the device are written over to it.
 */
#include "model/user/BaseLocalUser.h"

#include "backend/account/FitnessUser.h"
#include "backend/rest/ParseConfig.h"
#include "backend/services/FitnessLibrary.h"
#include "backend/services/SaveSystem.h"
#include "base/AppInfo.h"
#include "base/Clock.h"
#include "base/Log.h"
#include "model/food/CustomFood.h"
#include "model/food/FoodDatabase.h"
#include "model/user/SettingStore.h"

#include <algorithm>

// The list is included several times, each time with another meaning of `SETTING`. Here an entry
// becomes a getter and a setter, and whatever follows its default runs after the value is written,
// so such code may read the new value.
#define SETTING(Type, Name, Store, Key, Default, ...)                                                                  \
    Type BaseLocalUser::Name() const                                                                                   \
    {                                                                                                                  \
        return ReadSetting<Type>(SettingStore::Store, Key, Default);                                                   \
    }                                                                                                                  \
    void BaseLocalUser::Set##Name(Type value)                                                                          \
    {                                                                                                                  \
        WriteSetting(SettingStore::Store, Key, value);                                                                 \
        __VA_ARGS__;                                                                                                   \
    }
#include "model/user/StoredSettings.inc"
#undef SETTING

QVariant BaseLocalUser::Setting(const QString& name) const
{
// Compares with the accessor's name, not with the key it is stored under, so renaming an accessor
// changes what callers must pass here.
#define SETTING(Type, Name, ...)                                                                                       \
    if (name == QLatin1String(#Name))                                                                                  \
        return QVariant::fromValue(Name());
#include "model/user/StoredSettings.inc"
#undef SETTING
    return {};
}

// Finds the type from the setter's parameter. The value is taken as a copy because the conversion
// changes it in place, and the setter does not run when that fails.
template <class T>
bool BaseLocalUser::SetConverted(void (BaseLocalUser::*set)(T), QVariant value)
{
    if (!value.convert(QMetaType::fromType<T>()))
        return false;
    (this->*set)(value.value<T>());
    return true;
}

bool BaseLocalUser::SetSetting(const QString& name, const QVariant& value)
{
#define SETTING(Type, Name, ...)                                                                                       \
    if (name == QLatin1String(#Name))                                                                                  \
        return SetConverted(&BaseLocalUser::Set##Name, value);
#include "model/user/StoredSettings.inc"
#undef SETTING
    return false;
}

// Copies only settings whose store falls back on the device and whose key exists there, so plain
// defaults are not written to the account. It uses `WriteSetting` and not the setters, so their
// follow-up code does not run.
void BaseLocalUser::HandDeviceSettingsToAccount()
{
    // A read gives the account's value when it has one, and the device's otherwise.
#define SETTING(Type, Name, Store, Key, ...)                                                                           \
    if (FallsBackOnDevice(SettingStore::Store) && SaveSystem::KeyExists(Key))                                          \
        WriteSetting(SettingStore::Store, Key, Name());
#include "model/user/StoredSettings.inc"
#undef SETTING

    // Favourites are merged, not replaced: account ids a, b and device ids b, c give a, b, c.
    QStringList favorites = Favorites() + SaveSystem::GetString("FavoritesSave").split(u'|');
    favorites.removeDuplicates();
    SetFavorites(favorites);
}

QString BaseLocalUser::FirstRunKey(const QString& edition)
{
    // One edition uses the bare key and the others put their name in front. These keys find stored
    // values, so changing the scheme would make finished first runs look undone.
    return edition == QLatin1String(AppInfo::LowCarb) ? QString("Virgin") : edition + "Virgin";
}

QString BaseLocalUser::FirstRunKey()
{
    return FirstRunKey(AppInfo::Current().ProductName);
}

bool BaseLocalUser::HasProfile() const
{
    // The stored flag is true until a first run is over, and a missing one reads as true. One
    // edition with a stored false is therefore enough.
    return std::ranges::any_of(AppInfo::Editions(), [](const QString& edition) {
        return !ReadSetting(SettingStore::User, FirstRunKey(edition), true);
    });
}

void BaseLocalUser::NetCarbsChanged(bool usesNetCarbs)
{
    Log::Debug(Log::Model, QString("Setting net carbs to ") + (usesNetCarbs ? "True" : "False"));
    emit nutritionUpdated();
}

DateTime BaseLocalUser::RateMeDate() const
{
    // A default `DateTime` stands for "not stored yet". The new date is written at once, or each
    // later read would push it three days further ahead.
    if (const DateTime stored = ReadSetting(SettingStore::User, "RateMeDate", DateTime()); stored != DateTime())
        return stored;
    const DateTime date = DateTime::Now().AddDays(3);
    WriteSetting(SettingStore::User, "RateMeDate", date);
    return date;
}

void BaseLocalUser::SetRateMeDate(DateTime date)
{
    WriteSetting(SettingStore::User, "RateMeDate", date);
}

bool BaseLocalUser::HasZolvi() const
{
    return ReadSetting(SettingStore::UserOnly, "Zolvi", false);
}

bool BaseLocalUser::HasTressin() const
{
    return ReadSetting(SettingStore::UserOnly, "Tressin", false);
}

bool BaseLocalUser::DataEntered() const
{
    return SaveSystem::KeyExists("Age");
}

bool BaseLocalUser::IsLocalDataAccurate() const
{
    // Holds only if this device was the last to write and no refresh has been demanded.
    return LastTouchedBy() == FitnessUser::DeviceID() && !ForceDataRefresh();
}

ThemeMode BaseLocalUser::ApplicationTheme() const
{
    return ThemeMode(SaveSystem::GetInt("ThemeMode"));
}

void BaseLocalUser::SetApplicationTheme(ThemeMode mode)
{
    // The enum's number is what gets stored, so existing members must keep their values.
    SaveSystem::SetInt("ThemeMode", int(mode));
    emit themeChanged();
}

// Looks only for the word, so a name in the other unit is translated: "Standard (45 lbs)" becomes
// "Standard (20 KG)" for a metric user. Text with neither word means no bar.
QString BaseLocalUser::BarbellNamedBy(const QString& text) const
{
    const bool metric = UsesMetric();
    if (text.contains("Standard"))
        return metric ? "Standard (20 KG)" : "Standard (45 lbs)";
    if (text.contains("Small"))
        return metric ? "Small (10 KG)" : "Small (25 lbs)";
    return metric ? "None (0 KG)" : "None (0 lbs)";
}

QString BaseLocalUser::BarbellType() const
{
    // A stored name comes back as it was written, even if the units have changed since; only the
    // default follows the current units.
    return SaveSystem::GetString("BarbellType", BarbellNamedBy("Standard"));
}

void BaseLocalUser::SetBarbellType(const QString& type)
{
    SaveSystem::SetString("BarbellType", BarbellNamedBy(type));
}

CloudFilePtr BaseLocalUser::UserProfileIconFile() const
{
    return FitnessLibrary::Instance ? FitnessLibrary::Instance->Get<CloudFilePtr>("UserProfileIconFile") : nullptr;
}

void BaseLocalUser::SetUserProfileIconFile(const CloudFilePtr& file)
{
    // Without a library record the file is not kept anywhere.
    if (const auto library = FitnessLibrary::Instance) {
        library->Set("UserProfileIconFile", file);
        library->SetDirty(true);
    }
}

QString BaseLocalUser::NutritionProfileData() const
{
    return ReadSetting(SettingStore::UserOrDefault, "NutritionProfileData", QString());
}

void BaseLocalUser::SetNutritionProfileData(const QString&)
{
    WriteSetting(SettingStore::UserOrDefault, "NutritionProfileData", QString(""));
}

QStringList BaseLocalUser::Favorites() const
{
    return FitnessLibrary::Instance ? FitnessLibrary::Instance->Favorites()
                                    : SaveSystem::GetString("FavoritesSave").split(u'|');
}

void BaseLocalUser::SetFavorites(const QStringList& ids)
{
    if (FitnessLibrary::Instance) {
        FitnessLibrary::Instance->SetFavorites(ids);
        return;
    }
    QStringList kept = ids;
    // Splitting an empty text gives one empty id. Without this step, adding "a" to no favourites
    // would store "|a".
    kept.removeAll(QString());
    SaveSystem::SetString("FavoritesSave", kept.join(u'|'));
}

void BaseLocalUser::AddFavorite(const QString& id)
{
    // Keeps an id from being listed twice, which matters because `RemoveFavorite` takes out just
    // one occurrence.
    if (!IsFavorite(id))
        SetFavorites(Favorites() << id);
}

void BaseLocalUser::RemoveFavorite(const QString& id)
{
    QStringList ids = Favorites();
    ids.removeOne(id);
    SetFavorites(ids);
}

QStringList BaseLocalUser::HiddenFoods() const
{
    const auto library = FitnessLibrary::Instance;
    if (!library)
        Log::Debug(Log::Model, "Fitness Library is null while trying to get Hidden Foods");
    const QString text = library ? library->HiddenFoods() : SaveSystem::GetString("HiddenFoods");
    // An empty text must not be split, as that would give a list with one empty id instead of an
    // empty list.
    return text.isEmpty() ? QStringList() : text.split(u'|');
}

void BaseLocalUser::SetHiddenFoods(const QStringList& ids)
{
    QStringList kept = ids;
    kept.removeDuplicates();
    // Custom foods can only be recognised through the database; without it, or for an id it does
    // not know, the id stays in the list.
    if (const FoodDatabase* foods = FoodDatabase::Instance)
        kept.removeIf([&](const QString& id) { return !!std::dynamic_pointer_cast<CustomFood>(foods->GetObject(id)); });
    const QString text = kept.join(u'|');
    if (FitnessLibrary::Instance)
        FitnessLibrary::Instance->SetHiddenFoods(text);
    // The device copy is written even when there is a library, so `HiddenFoods` still has the
    // latest list while no library is loaded.
    SaveSystem::SetString("HiddenFoods", text);
    Log::Debug(Log::Model, "SET HIDDENFOODS: " + text);
}

bool BaseLocalUser::IsInUSOrCanada()
{
    const QLocale::Territory territory = Clock::Locale().territory();
    return territory == QLocale::UnitedStates || territory == QLocale::Canada;
}

bool BaseLocalUser::IsCoachingAllowed()
{
    return ParseConfig::CurrentConfig()->Get<bool>("CoachingServicesAvailable") && IsInUSOrCanada();
}

bool BaseLocalUser::HasCoachingProfileAndVerifiedNumber() const
{
    return HasCoachingProfile() && !VerifiedPhoneNumber().isEmpty();
}

bool BaseLocalUser::ConfirmedPhoneNumber() const
{
    // The stored confirmation counts only together with a coaching profile. The hook answers false
    // when nobody has taken it up, so the result is then false too.
    return HasCoachingProfile() && SaveSystem::GetBool("ConfirmedPhoneNumber");
}

void BaseLocalUser::SetConfirmedPhoneNumber(bool confirmed)
{
    SaveSystem::SetBool("ConfirmedPhoneNumber", confirmed);
}
