#pragma once

#include "model/exercise/BaseExercise.h"

/// One exercise placed in a plan, with the goals that the user trains towards and how they grow.
class ExerciseBlueprint : public StoredGoalsExercise {
public:
    RECORD_CLASS("ExerciseBlueprint")

    ExerciseBlueprint();
    /// Takes the exercise's texts, flags and goals; a custom exercise's goals are its stored ones.
    explicit ExerciseBlueprint(const BaseExercise& source);

    /// The library or custom exercise that the entry was made from.
    RECORD_PROPERTY(QString, MyBaseExerciseID, {})
    /// "Weight", "Reps", "Sets", "Time", "Distance" or "Intensity".
    QString IncrementType() const { return Get<QString>(QStringLiteral("IncrementType"), DefaultIncrementType()); }
    void SetIncrementType(const QString& type) { Set(QStringLiteral("IncrementType"), type); }
    /// In the goal's stored unit; 0 is no growth.
    RECORD_PROPERTY(float, IncrementAmount, DefaultIncrementAmount)
    /// The place in the plan as the plan editor saved it; -1 when not set.
    RECORD_PROPERTY(int, ExerciseOrderIndex, -1)

    /// From the entry's own fields: distance or time for cardio, else repetitions or weight.
    QString DefaultIncrementType() const;
    static constexpr float DefaultIncrementAmount = 0;
};

using ExerciseBlueprintPtr = std::shared_ptr<ExerciseBlueprint>;

/// An exercise plan: a named list of plan entries.
class VormackBlueprint : public SaveableSyncObject {
public:
    RECORD_CLASS("VormackBlueprint")

    VormackBlueprint();

    RECORD_PROPERTY(QString, Name, {})
    /// The entries' unique ids in plan order; an empty text is an empty slot.
    RECORD_PROPERTY(QStringList, ExerciseIDs, {})

    /// The entries the plan holds while the app runs; null for an empty slot. `RestoreExerciseBlueprints` fills it.
    std::vector<ExerciseBlueprintPtr> Exercises;

    /// Appends the entries of `Exercises` that the plan does not list yet, and saves the plan.
    void SaveAllBlueprintIDs();
    /// Rebuilds `Exercises` from the ids, passing over entries that the database does not hold.
    void RestoreExerciseBlueprints();
    /// Takes the first entry of that name out of the plan, and saves it. The entry's record stays.
    void RemoveExercise(const ExerciseBlueprint& entry);
    /// Deletes the entry and forgets its id; the caller saves the plan.
    void RemoveExerciseByIDOnly(const QString& id);
    void DeleteAllExerciseBlueprintsInVormack();
    /// Deletes the entries with the plan.
    void Delete() override;

    bool AlreadyHasExercise(const QString& baseExerciseID) const;
    bool GetExerciseBase(const BaseExercise& exercise) const { return AlreadyHasExercise(exercise.ID()); }

    /// A plan that the backend no longer has is deleted here too; other failures keep it for the next try.
    void NotifyRegistrationComplete(SyncOutcome outcome) override;
};

using VormackBlueprintPtr = std::shared_ptr<VormackBlueprint>;

/// One exercise of a ready-made plan, as the routines describe it.
struct ExerciseTemplate {
    /// The `DisplayName` of a library exercise.
    QString BaseExerciseName;
    int Increments = 0;
    int Sets = 0;
    int Reps = 0;
    /// Pounds.
    float Weight = 0;
    /// Miles.
    float Distance = 0;
    int Minutes = 0;
};

/// A ready-made plan.
struct VormackTemplate {
    QString VormackName;
    std::vector<ExerciseTemplate> ExerciseTemplates;
};
