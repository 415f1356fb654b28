/*
 * Builds plan entries out of exercises and keeps each plan's two lists in step: the stored ids and
 * the entry objects used at run time. The ids are what lasts; the objects are rebuilt from them
 * through the exercise database, which must therefore hold the entries first. New entries are
 * placed in the object list and then given their ids by SaveAllBlueprintIDs, while removals work
 * on one list or both, depending on the method.
 */
#include "model/exercise/ExerciseBlueprint.h"

#include "backend/account/ConnectionMonitor.h"
#include "base/Log.h"
#include "model/exercise/ExerciseDatabase.h"

ExerciseBlueprint::ExerciseBlueprint()
{
    PublicRead = PublicWrite = false;
    SetMyBaseExerciseID(MyBaseExerciseID());
    SetIncrementType(IncrementType());
    SetIncrementAmount(IncrementAmount());
    StoreGoalDefaults();
    SetExerciseOrderIndex(ExerciseOrderIndex());
}

ExerciseBlueprint::ExerciseBlueprint(const BaseExercise& source)
{
    PublicRead = PublicWrite = false;
    SetCategory(source.Category());
    InstanceID = source.InstanceID;
    GoalIncrement = source.GoalIncrement;
    SetUsesBodyWeight(source.UsesBodyWeight());
    SetUseDistance(source.UseDistance());
    // Must follow the category and both flags, which DefaultIncrementType reads from this entry:
    // cardio by distance gives "Distance", a body-weight exercise "Reps".
    SetIncrementType(DefaultIncrementType());
    SetIncrementAmount(DefaultIncrementAmount);
    StoreGoalsOf(source);
    // The texts are copied, and no parent is set, so a later renaming of the source does not reach
    // the entry.
    SetDisplayName(source.DisplayName());
    SetDescription(source.Description());
    SetGroup(source.Group());
    // A clone has its source's unique id, so an entry made from a clone still points at the stored
    // exercise.
    SetMyBaseExerciseID(source.UniqueID());
    SetExerciseOrderIndex(-1);
}

QString ExerciseBlueprint::DefaultIncrementType() const
{
    if (Category() == "Cardio")
        return UseDistance() ? "Distance" : "Time";
    return UsesBodyWeight() ? "Reps" : "Weight";
}

VormackBlueprint::VormackBlueprint()
{
    PublicRead = PublicWrite = false;
    SetName({});
    SetExerciseIDs({});
}

void VormackBlueprint::SaveAllBlueprintIDs()
{
    QStringList ids = ExerciseIDs();
    const QStringList listed = ids;
    // New ids go to the end, wherever the entry stands in Exercises: with A and B listed, the
    // entries A, C, B give the ids A, B, C. Null slots are passed over here.
    for (const ExerciseBlueprintPtr& entry : Exercises) {
        if (!entry || entry->UniqueID().isEmpty() || listed.contains(entry->UniqueID()))
            continue;
        entry->SaveIfNew();
        if (ExerciseDatabase::Instance)
            ExerciseDatabase::Instance->AddObject(entry);
        ids.append(entry->UniqueID());
    }
    SetExerciseIDs(ids);
    SetDirty(true);
}

// Positions can differ from those in ExerciseIDs: for the ids A, empty, X, B with X unknown, the
// result is A, null, B.
void VormackBlueprint::RestoreExerciseBlueprints()
{
    Exercises.clear();
    for (const QString& id : ExerciseIDs()) {
        if (id.isEmpty())
            Exercises.push_back(nullptr);
        else if (ExerciseBlueprintPtr entry =
                     ExerciseDatabase::Instance ? ExerciseDatabase::Instance->GetBlueprint(id) : nullptr)
            Exercises.push_back(std::move(entry));
    }
}

// Matches by display name and not by id, so the argument may be another object than the one
// removed.
void VormackBlueprint::RemoveExercise(const ExerciseBlueprint& entry)
{
    const QString name = entry.DisplayName();
    const auto found = std::ranges::find_if(
        Exercises, [&](const ExerciseBlueprintPtr& held) { return held && held->DisplayName() == name; });
    if (found != Exercises.end()) {
        Log::Debug(Log::Model, "Removed " + name + " from Exercises, Index: "
                                   + QString::number(found - Exercises.begin()) + ", Server ID: " + (*found)->ID());
        Exercises.erase(found);
        QStringList ids;
        // An empty slot is written back as an empty text, so the gaps of the plan survive.
        for (const ExerciseBlueprintPtr& held : Exercises)
            ids.append(held ? held->UniqueID() : QString());
        SetExerciseIDs(ids);
    }
    SetDirty(true);
}

// Exercises is not touched: it holds the entry until RestoreExerciseBlueprints runs again.
void VormackBlueprint::RemoveExerciseByIDOnly(const QString& id)
{
    QStringList ids = ExerciseIDs();
    ids.removeAll(id);
    SetExerciseIDs(ids);
    if (ExerciseDatabase::Instance)
        ExerciseDatabase::Instance->DeleteObjectByID(id);
}

void VormackBlueprint::DeleteAllExerciseBlueprintsInVormack()
{
    for (const QString& id : ExerciseIDs()) {
        Log::Debug(Log::Model, "Deleting blueprint " + id);
        if (ExerciseDatabase::Instance && !id.isEmpty())
            ExerciseDatabase::Instance->DeleteObjectByID(id);
    }
    SetExerciseIDs({});
}

void VormackBlueprint::Delete()
{
    // The entries go first, while the plan still lists their ids.
    DeleteAllExerciseBlueprintsInVormack();
    SaveableSyncObject::Delete();
}

bool VormackBlueprint::AlreadyHasExercise(const QString& baseExerciseID) const
{
    return std::ranges::any_of(Exercises, [&](const ExerciseBlueprintPtr& entry) {
        return entry && entry->MyBaseExerciseID() == baseExerciseID;
    });
}

void VormackBlueprint::NotifyRegistrationComplete(SyncOutcome outcome)
{
    // The plan goes, so changes that were still owed do not bring it back as a new object.
    const bool missing = outcome == SyncOutcome::NotFound && ConnectionMonitor::IsOnline();
    if (missing)
        SetUnsent(false);
    SaveableSyncObject::NotifyRegistrationComplete(outcome);
    if (missing && ExerciseDatabase::Instance)
        ExerciseDatabase::Instance->DeleteVormack(UniqueID());
    RestoreExerciseBlueprints();
}
