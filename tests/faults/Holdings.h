/*
 * Turns the records on the device into short texts, so that two snapshots can be compared record
 * by record as plain strings. HeldOnDevice gathers the pictures, requests those that only the
 * server has, waits for the transfers and then writes the texts, since a picture still on its way
 * would read as missing. It works on the managers' singletons, which must exist by then; the
 * fitness library and today's log may be null.
 */
#pragma once

#include "backend/services/FitnessLibrary.h"
#include "coaching/records/CoachingManagers.h"
#include "model/diary/FastLogManager.h"
#include "model/diary/NutritionGoalManager.h"
#include "model/exercise/ExerciseDatabase.h"
#include "model/exercise/ExerciseLogManager.h"
#include "model/food/FoodDatabase.h"
#include "model/user/LocalUser.h"
#include "support/Stepping.h"

/// What the device holds of each record class beyond the diary: a text of the fields that matter, by `UniqueID`.
using Holdings = std::map<QString, std::map<QString, QString>>;

/// A picture's width; the tests give each picture a width of its own.
inline QString Width(const QImage& picture)
{
    // An image 24 pixels wide gives "24 wide", so a lost or swapped picture changes the record's
    // text.
    return picture.isNull() ? "no picture" : QString::number(picture.width()) + " wide";
}

/// The fasts, the schedule, the plans, sessions and own exercises, the own foods and meals, the diet goals and what the
/// coaching holds, with the pictures of fasts, sessions, foods and today. The pictures are asked for first.
inline Holdings HeldOnDevice()
{
    std::vector<CloudFilePtr> pictures;
    for (const FastLogPtr& fast : FastLogManager::Instance->GetAll())
        pictures.push_back(fast->BeforeSelfie());
    for (const ExerciseLogPtr& session : ExerciseLogManager::Instance->GetAll())
        pictures.push_back(session->Selfie());
    for (const CustomFoodPtr& food : FoodDatabase::Instance->CustomFoods())
        pictures.push_back(food->Icon());
    const DayLogPtr today = LocalUser::Instance->CurrentLog();
    if (today)
        pictures.push_back(today->Selfie());
    for (const CloudFilePtr& picture : pictures) {
        if (picture->Status() == CloudFileReference::FileStatus::ServerOnly) {
            // The type is set before the request goes out. Selfies are fetched as raw bytes, the
            // type under which MutationTest stores its enciphered pictures; an icon.png keeps the
            // type it has.
            if (picture->Filename != u"icon.png")
                picture->FileType = CloudFileReference::SupportedType::ByteArray;
            picture->Request();
        }
    }
    (void)RunUntil(
        [&] {
            // Waits for transfers to stop, not to succeed: any other status ends the wait, and an
            // empty list ends it at once. The result is dropped, so after the limit of 30 the
            // snapshot is made from whatever has arrived.
            return std::ranges::none_of(pictures, [](const CloudFilePtr& picture) {
                return picture->Status() == CloudFileReference::FileStatus::Transfering;
            });
        },
        30);

    // A class gets its key with its first record, so a class without records is absent and has to
    // be looked up with find.
    Holdings held;
    // A fast may read "08:00:00 ended 2.5 glasses, 24 wide". The start is a time of day without
    // its date. The width has to stay last, after a comma, because MutationTest cuts off that
    // ending when it cannot expect pictures.
    for (const FastLogPtr& fast : FastLogManager::Instance->GetAll())
        held["FastLog"][fast->UniqueID()] = QString("%1 %2 %3 glasses, %4")
                                                .arg(fast->StartDate().ToString(u"HH:mm:ss"))
                                                .arg(fast->FastActive() ? "running" : "ended")
                                                .arg(fast->WaterGlasses())
                                                .arg(Width(fast->BeforeSelfieImage()));
    // The text comes from the local user but is filed under the library's id.
    if (FitnessLibrary::Instance)
        held["FitnessLibrary"][FitnessLibrary::Instance->UniqueID()] = LocalUser::Instance->IldrunSchedule();
    const ExerciseDatabase& exercises = *ExerciseDatabase::Instance;
    for (const VormackBlueprintPtr& plan : exercises.Vormacks())
        held["VormackBlueprint"][plan->UniqueID()] = plan->Name() + ": " + plan->ExerciseIDs().join(", ");
    for (const ExerciseBlueprintPtr& entry : exercises.ExerciseBlueprints())
        held["ExerciseBlueprint"][entry->UniqueID()] = entry->DisplayName();
    for (const CustomExercisePtr& exercise : exercises.CustomExercises())
        held["CustomExercise"][exercise->UniqueID()] = exercise->DisplayName();
    for (const ExerciseInstancePtr& performed : exercises.ExerciseInstances())
        held["ExerciseInstance"][performed->UniqueID()] = performed->DisplayName() + ' ' + performed->Reps().join(',');
    // The ids keep the session's order, so a lost or a moved exercise changes the text.
    for (const ExerciseLogPtr& session : ExerciseLogManager::Instance->GetAll())
        held["ExerciseLog"][session->UniqueID()] = QString("%1 %2, %3")
                                                       .arg(session->ExerciseInstanceIDs().join(", "))
                                                       .arg(session->ExerciseLogActive() ? "running" : "ended")
                                                       .arg(Width(session->SelfieImage()));
    for (const CustomFoodPtr& food : FoodDatabase::Instance->CustomFoods())
        held["CustomFood"][food->UniqueID()] = food->DisplayName() + ", " + Width(food->IconImage());
    for (const MealPtr& meal : FoodDatabase::Instance->Meals())
        held["Meal"][meal->UniqueID()] = meal->DisplayName() + ": " + meal->FoodList().join(", ");
    for (const CoachingMessagePtr& message : CoachingMessageManager::Instance->GetAll())
        held["CoachingMessage"][message->UniqueID()] = message->MessageBody();
    for (const auto& profile : UserCoachingProfileManager::Instance->GetAll())
        held["UserCoachingProfile"][profile->UniqueID()] = profile->UserProvidedPhoneNumber();
    // The log is the one picked up before the wait, and it is entered only if it has a selfie.
    if (today && today->HasSelfie())
        held["DayLog"][today->UniqueID()] = Width(today->SelfieImage());
    for (const NutritionGoalPtr& goal : NutritionGoalManager::Instance->GetAll())
        held["NutritionGoal"][goal->UniqueID()] = goal->DisplayName() + ' ' + QString::number(goal->CalorieGoal());
    return held;
}
