#pragma once

#include "backend/records/SaveableManager.h"
#include "model/exercise/ExerciseLog.h"

class LocalUser;

/// Holds the exercise sessions: the latest one on this device, the sessions in date order, and the calories of a day,
/// which is how exercise reaches the food diary.
class ExerciseLogManager : public SaveableManager<ExerciseLog> {
public:
    static inline QPointer<ExerciseLogManager> Instance;

    /// The latest session started on this device, kept on the device.
    QString LatestExerciseLogID() const;
    void SetLatestExerciseLogID(const QString& id);
    /// Null while the stored session is not held.
    Ptr LatestExerciseLog() const;
    /// The latest session while it runs.
    Ptr CurrentExerciseLog() const;
    Ptr GetExerciseLog(const QString& id) const { return GetObject(id); }
    /// Oldest first; sessions that started at one moment in the order they were added.
    std::vector<Ptr> GetAllExerciseLogsByDate() const;
    /// The latest session of the plan; null when it was never used.
    Ptr GetLatestExerciseLogByVormackBlueprint(const VormackBlueprint& plan) const;
    /// The stored totals of the sessions that started on the local calendar day of the date.
    int GetCaloriesBurnedByDate(DateTime date) const;
    /// Over the instances that the database holds, skipped ones too.
    static int CalculateCalorieBurnedSum(const ExerciseLog* session);
    int GetLogCount() const { return Count(); }
    void DeleteListedExerciseInstances(const QStringList& ids);
    /// Deletes the session files on the device; what is held and the backend's copies stay.
    void DeleteAllExerciseLogsLocally();
    /// The sessions' files, the plans and the exercises of both; with `removePrefs` every device setting too.
    void ClearAllLocalExerciseData(bool removePrefs);

    /// Answers the user's questions about exercise: the calories of a day and the running session.
    void AnswerFor(LocalUser& user);

    void LoadAllFromServer() override { LoadClassFromServer(false); }
    void RemoveObjectLocally(Ptr session) override;
    void DeleteObject(Ptr session) override;
    void ClearAllLocalData() override;

protected:
    void Awake() override;

private:
    /// The stored totals of each local calendar day's sessions, by the day's ticks, as the held sessions stood when
    /// they were summed.
    struct Burned {
        uint64_t fieldChanges = 0;
        qsizetype sessions = -1;
        int arrivals = -1;
        QHash<int64_t, int> byDay;
    };
    mutable Burned m_burned;
    /// Counts the sessions that came, went or took another's place.
    int m_arrivals = 0;
};
