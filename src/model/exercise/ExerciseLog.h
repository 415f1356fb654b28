#pragma once

#include "model/exercise/ExerciseInstance.h"

class ProgressPicture;

/// One exercise session: the plan it was started from, the performed exercises, the start, the weight and notes, an
/// enciphered progress picture and the calories burned.
class ExerciseLog : public SaveableSyncObject {
public:
    RECORD_CLASS("ExerciseLog")

    ExerciseLog();
    /// A session being set up from the plan, numbered after those held; it is not running yet.
    explicit ExerciseLog(const VormackBlueprint& plan);

    RECORD_PROPERTY(QString, MyVormackBlueprintID, {})
    /// The device's local clock time, kept and sent as it is, so that a session stays on the day it was done.
    RECORD_PROPERTY(DateTime, StartExerciseDate, DateTime::UtcNow())
    RECORD_PROPERTY(bool, ExerciseLogActive, false)
    /// In the order they were added.
    RECORD_PROPERTY_KEY(QStringList, ExerciseInstanceIDs, "InstanceIDs", {})
    /// Pounds; 0 when none was entered.
    RECORD_PROPERTY(float, CurrentWeight, 0)
    /// Notes split by "▲", their fields by "■".
    RECORD_PROPERTY(QString, Notes, {})
    RECORD_PROPERTY(int, LogNumber, -1)
    /// Quarter turns, 0 to 3.
    RECORD_PROPERTY(int, SelfieRotation, 0)
    /// How many ids `UpdateInstanceIDs` last stored; 0 for a session whose set-up never ended.
    int OriginalExerciseInstancesSaved() const;
    void SetOriginalExerciseInstancesSaved(int count) { Set(QStringLiteral("OriginalExerciseInstancesSaved"), count); }
    RECORD_PROPERTY(bool, HasOverrideCaloriesBurned, false)
    RECORD_PROPERTY(float, OverrideCalorieBurnedValue, 0)
    /// The total that the diary and the friend status read.
    RECORD_PROPERTY(int, SavedCaloriesBurned, 0)

    // Between the steps of a session's set-up.
    std::vector<ExerciseInstancePtr> NewExerciseInstances;
    std::vector<ExerciseBlueprintPtr> NewExerciseBlueprints;

    /// Hands the new instances to the database and appends their ids. Does not save the session.
    void UpdateInstanceIDs();

    /// Never null.
    CloudFilePtr Selfie() const;
    /// Keeps the device's copy in step, removing it with the picture, and saves the session.
    void SetSelfie(const CloudFilePtr& selfie);
    void SelfieSave();
    /// The cipher key of new pictures. Never store, show or log it.
    QString SelfieKey() const;
    bool HasSelfie() const;
    /// Null when there is no picture or it cannot be read.
    QImage SelfieImage() const;
    /// The name under which the picture is uploaded.
    QString SelfieFileName() const;
    void DeletePictureFiles() const;
    static void DeleteAllPictureFiles();

    void Register(NetworkCallback callback = {}) override;
    /// A picture deleted before a restart still goes from the backend with the next upload.
    void LoadFields(FieldMap fields) override;

private:
    /// A picture of an early version is read under the session's number, which a later session may be given again.
    ProgressPicture Picture(bool withNumberedFile) const;
    ProgressPicture Picture() const;
    static bool Holds(const CloudFileReference& reference);
};

using ExerciseLogPtr = std::shared_ptr<ExerciseLog>;
