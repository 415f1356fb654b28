#pragma once

#include "backend/records/SaveableSyncObject.h"

/// The one private record of an account that follows it from device to device: favourites, hidden foods and settings.
///
/// Every setter here saves the record.
class Library : public SaveableSyncObject {
public:
    RECORD_CLASS("FitnessLibrary")
    Library();

    /// While the record has none, the device's copy, which reads as one empty id when that is empty too.
    QStringList Favorites() const;
    void SetFavorites(const QStringList& ids);
    QString HiddenFoods() const;
    void SetHiddenFoods(const QString& ids);
    QStringList AllDeviceIDsAndModels() const;
    void SetAllDeviceIDsAndModels(const QStringList& entries);

    void SetKey(const QString& key, const QString& value);
    QString GetKey(const QString& key) const;
    int GetKeyAsInt(const QString& key, int backup) const;
    float GetKeyAsFloat(const QString& key, float backup) const;
};
