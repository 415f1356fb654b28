/*
 * Keeps one exercise session as a record and ties it to its performed exercises and its progress
 * picture. A session made from a plan carries the plan's entries until instances exist;
 * UpdateInstanceIDs then turns those instances into stored ids. Picture work goes through a
 * ProgressPicture built afresh from the session's id, number and Selfie reference, so these fields
 * must be in place before it is used.
 */
#include "model/exercise/ExerciseLog.h"

#include "backend/account/FitnessUser.h"
#include "model/diary/ProgressPicture.h"
#include "model/exercise/ExerciseDatabase.h"
#include "model/exercise/ExerciseLogManager.h"
#include "model/user/LocalUser.h"

ExerciseLog::ExerciseLog()
{
    PublicRead = PublicWrite = false;
    SetExerciseLogActive(ExerciseLogActive());
    SetExerciseInstanceIDs(ExerciseInstanceIDs());
    SetMyVormackBlueprintID(MyVormackBlueprintID());
    SetStartExerciseDate(StartExerciseDate());
    SetOriginalExerciseInstancesSaved(OriginalExerciseInstancesSaved());
    SetLogNumber(LogNumber());
    SetSelfieRotation(SelfieRotation());
    SetCurrentWeight(CurrentWeight());
    SetNotes(Notes());
}

ExerciseLog::ExerciseLog(const VormackBlueprint& plan)
{
    PublicRead = PublicWrite = false;
    SetMyVormackBlueprintID(plan.UniqueID());
    SetStartExerciseDate(DateTime::Now());
    SetExerciseLogActive(false);
    SetExerciseInstanceIDs({});
    SetCurrentWeight(0);
    SetNotes({});
    // Counts the sessions held at this moment: with four held, the new one is number 5.
    SetLogNumber((ExerciseLogManager::Instance ? ExerciseLogManager::Instance->GetLogCount() : 0) + 1);
    SetSelfieRotation(0);
    // An explicit 0 marks the set-up as unfinished until UpdateInstanceIDs stores the real count.
    SetOriginalExerciseInstancesSaved(0);
    NewExerciseBlueprints = plan.Exercises;
}

int ExerciseLog::OriginalExerciseInstancesSaved() const
{
    // A record without this field falls back to its number of ids, and so counts as fully set up.
    return Get<int>(QStringLiteral("OriginalExerciseInstancesSaved"), int(ExerciseInstanceIDs().size()));
}

// Call it once for each batch: NewExerciseInstances is not emptied here, and a second call would
// append the same ids again. With two ids stored and three instances of which one is null, the
// list and the count both end at 4.
void ExerciseLog::UpdateInstanceIDs()
{
    QStringList ids = ExerciseInstanceIDs();
    for (const ExerciseInstancePtr& instance : NewExerciseInstances) {
        if (!instance)
            continue;
        instance->SaveIfNew();
        if (ExerciseDatabase::Instance)
            ExerciseDatabase::Instance->AddObject(instance);
        ids.append(instance->UniqueID());
    }
    SetExerciseInstanceIDs(ids);
    SetOriginalExerciseInstancesSaved(int(ids.size()));
}

bool ExerciseLog::Holds(const CloudFileReference& reference)
{
    // Any one sign is enough, so a reference with an address counts even while its status is
    // Empty.
    return reference.Status() != CloudFileReference::FileStatus::Empty || !reference.URL().isEmpty()
           || !reference.Bytes().isEmpty();
}

ProgressPicture ExerciseLog::Picture(bool withNumberedFile) const
{
    // The name with the unique id comes first. For session 7 the second candidate is
    // "7Selfie.jpg".
    QStringList names{UniqueID() + "-Selfie.jpg"};
    if (withNumberedFile)
        names << QString::number(LogNumber()) + "Selfie.jpg";
    return {*this, Selfie(), names};
}

ProgressPicture ExerciseLog::Picture() const
{
    return Picture(Holds(*Selfie()));
}

CloudFilePtr ExerciseLog::Selfie() const
{
    return Get<CloudFilePtr>("Selfie");
}

void ExerciseLog::SetSelfie(const CloudFilePtr& selfie)
{
    // Must be read before Set replaces the reference. Otherwise removing a picture would leave the
    // numbered file out of the names passed on below.
    const bool held = Holds(*Selfie());
    Set("Selfie", selfie);
    Picture(held || Holds(*Selfie())).Replaced();
    SelfieSave();
}

void ExerciseLog::SelfieSave()
{
    Picture().Store();
    // Written only when another device was the last one, which spares the user record a needless
    // change.
    if (LocalUser* user = LocalUser::Instance; user && user->LastTouchedBy() != FitnessUser::DeviceID())
        user->SetLastTouchedBy(FitnessUser::DeviceID());
    SetDirty(true);
}

QString ExerciseLog::SelfieKey() const
{
    return ProgressPicture::KeyOf(*this);
}

bool ExerciseLog::HasSelfie() const
{
    return Picture().Exists();
}

QImage ExerciseLog::SelfieImage() const
{
    return Picture().Image();
}

QString ExerciseLog::SelfieFileName() const
{
    // Built from the number alone, unlike the device's first file name, which starts with the
    // unique id.
    return QString::number(LogNumber()) + "Selfie.jpg";
}

void ExerciseLog::DeletePictureFiles() const
{
    Picture().DeleteFiles();
}

void ExerciseLog::DeleteAllPictureFiles()
{
    // The pattern fits both naming forms, with the unique id or with the session number in front.
    ProgressPicture::DeleteFilesMatching(R"(Selfie\.jpg$)");
}

void ExerciseLog::Register(NetworkCallback callback)
{
    Picture().ResumeUpload(SelfieFileName());
    SaveableSyncObject::Register(std::move(callback));
}

void ExerciseLog::LoadFields(FieldMap fields)
{
    // The fields come first, because Picture takes its names from the id and number just loaded.
    SaveableSyncObject::LoadFields(std::move(fields));
    if (ProgressPicture::RemovalsPending())
        Picture().RestoreRemoval();
}
