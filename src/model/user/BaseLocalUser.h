#pragma once

#include "base/DateTime.h"
#include "engine/Component.h"
#include "model/user/Hook.h"

#include <QStringList>
#include <QVariant>

class CloudFileReference;

enum class ThemeMode { Auto = 0, Dark = 1, Light = 2 };

/// The stored settings of `LocalUser`; nothing is cached, so they follow whoever is signed in.
class BaseLocalUser : public Component {
    Q_OBJECT
public:
#define SETTING(Type, Name, ...)                                                                                       \
    Type Name() const;                                                                                                 \
    void Set##Name(Type value);
#include "model/user/StoredSettings.inc"
#undef SETTING

    /// The plain setting of that name, such as "UsesMetric"; an invalid value for any other name.
    QVariant Setting(const QString& name) const;
    /// False when there is no such setting or the value does not convert to its type.
    bool SetSetting(const QString& name, const QVariant& value);
    /// Gives the account the settings that were made on this device without one; those that it has itself stay.
    void HandDeviceSettingsToAccount();

    /// The first read fixes it at three days ahead.
    DateTime RateMeDate() const;
    void SetRateMeDate(DateTime date);
    bool HasZolvi() const;
    bool HasTressin() const;
    bool DataEntered() const;
    /// The first run of some edition ended on this diary, so its profile and goals have been set up.
    bool HasProfile() const;
    TimeSpan TimeSinceLastUse() const
    {
        return DateTime::UtcNow() - LastSeen();
    }
    bool IsLocalDataAccurate() const;

    ThemeMode ApplicationTheme() const;
    void SetApplicationTheme(ThemeMode mode);
    QString BarbellType() const;
    /// Stores the standard, the small or no bar, as the text names it, in the user's units.
    void SetBarbellType(const QString& type);
    /// Null while there is no library record.
    std::shared_ptr<CloudFileReference> UserProfileIconFile() const;
    void SetUserProfileIconFile(const std::shared_ptr<CloudFileReference>& file);
    QString NutritionProfileData() const;
    /// The old profile list is only ever read: any write empties it.
    void SetNutritionProfileData(const QString& text);

    /// With no favourites this holds one empty id.
    QStringList Favorites() const;
    void SetFavorites(const QStringList& ids);
    void AddFavorite(const QString& id);
    void RemoveFavorite(const QString& id);
    bool IsFavorite(const QString& id) const
    {
        return Favorites().contains(id);
    }
    QStringList HiddenFoods() const;
    /// Leaves out custom foods, which are hidden by their own date.
    void SetHiddenFoods(const QStringList& ids);

    /// By the region of the device's locale.
    static bool IsInUSOrCanada();
    static bool IsCoachingAllowed();
    bool HasCoachingProfileAndVerifiedNumber() const;
    bool ConfirmedPhoneNumber() const;
    void SetConfirmedPhoneNumber(bool confirmed);

    /// Answered by the manager of coaching profiles.
    Hook<bool()> HasCoachingProfile;

signals:
    /// The day's totals, or the way they are counted, changed.
    void nutritionUpdated();
    void themeChanged();

private:
    static QString FirstRunKey(const QString& edition);
    static QString FirstRunKey();
    void NetCarbsChanged(bool usesNetCarbs);
    QString BarbellNamedBy(const QString& text) const;
    template <class T>
    bool SetConverted(void (BaseLocalUser::*set)(T), QVariant value);
};
