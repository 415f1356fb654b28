#pragma once

#include "backend/records/SaveableSyncObject.h"

class ProgressPicture;

/// One fast: its times, the weights, water and salt that go with it, and a before and an after picture.
class FastLog : public SaveableSyncObject {
public:
    RECORD_CLASS("FastLog")
    static constexpr float NoWeight = -1;

    FastLog();
    /// A fast that is running.
    FastLog(DateTime start, int hours, float startWeight, bool isScheduled);
    /// A scheduled fast that has not begun.
    FastLog(DateTime start, int hours);

    // Universal times; a local one is converted as it is stored. A start that cannot be read is the earliest of all, so
    // that a damaged fast never passes for the latest and ends the one that runs.
    RECORD_PROPERTY(DateTime, StartDate, {})
    /// The planned end while the fast runs.
    RECORD_PROPERTY(DateTime, EndDate, DateTime::UtcNow())
    /// The end that was planned at the start.
    RECORD_PROPERTY(DateTime, GoalTime, DateTime::UtcNow())

    RECORD_PROPERTY(float, StartWeight, NoWeight)
    RECORD_PROPERTY(float, EndWeight, NoWeight)
    RECORD_PROPERTY(float, WaterGlasses, 0)
    RECORD_PROPERTY(float, SaltGrams, 0)
    RECORD_PROPERTY(bool, FastActive, true)
    RECORD_PROPERTY(bool, IsScheduled, false)
    RECORD_PROPERTY(bool, FastFavorite, false)
    RECORD_PROPERTY(QString, BeforeDate, "00/00")
    RECORD_PROPERTY(QString, AfterDate, "00/00")
    RECORD_PROPERTY(int, BeforeSelfieRotation, 0)
    RECORD_PROPERTY(int, AfterSelfieRotation, 0)

    // The enciphered pictures; never null. Setting one writes the files, but does not mark the fast dirty.
    CloudFilePtr BeforeSelfie() const;
    CloudFilePtr AfterSelfie() const;
    void SetBeforeSelfie(const CloudFilePtr& selfie);
    void SetAfterSelfie(const CloudFilePtr& selfie);
    bool HasBeforeSelfie() const;
    bool HasAfterSelfie() const;
    QString SelfieKey() const;
    // Null when there is no picture or it cannot be read.
    QImage BeforeSelfieImage() const;
    QImage AfterSelfieImage() const;
    void DeletePictureFiles();
    static void DeleteAllPictureFiles();

    void Set(const QString& key, FieldValue value) override;
    bool Save() override;
    void Register(NetworkCallback callback = {}) override;

private:
    ProgressPicture Picture(CloudFilePtr reference, DateTime date, const QString& ending) const;
    ProgressPicture BeforePicture() const;
    ProgressPicture AfterPicture() const;
};

using FastLogPtr = std::shared_ptr<FastLog>;
