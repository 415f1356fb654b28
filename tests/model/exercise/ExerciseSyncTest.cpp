/*
 * Carries exercise plans and sessions between two devices through the server and checks the result
 * at both ends. The names "first" and "second" passed to the Start calls choose the device, and
 * one running test plays both in turn. Records made offline wait on the first device until it
 * starts online, and the second device receives them at its own start. The order of the starts is
 * therefore part of each test.
 */
#include "base/Clock.h"
#include "model/exercise/ExerciseSandbox.h"

using ExerciseSyncTest = ExerciseSandbox;

TEST_F(ExerciseSyncTest, APlanAndASessionMadeOfflineReachASecondDevice)
{
    StartOnline();
    ConvertAccount();
    StartOffline("first");
    User().SetCurrentWeightInLbs(200);
    const BaseExercisePtr squat = StoreLibraryExercise("Squat", "Legs");
    const BaseExercisePtr row = StoreLibraryExercise("Rowing", "Cardio");
    const VormackBlueprintPtr plan = StorePlan("Monday", {squat, row});
    // At half an hour before midnight a shift of the time zone could move the session to 7 March,
    // and the lookups by date on the second device would notice it.
    const ExerciseLogPtr session = StoreSession(*plan, DateTime(2026, 3, 6, 23, 30).WithKind(DateTimeKind::Local));
    for (const QString& id : session->ExerciseInstanceIDs()) {
        const ExerciseInstancePtr instance = Exercises().GetInstance(id);
        instance->SetReps({"5", "5", "5"});
        instance->SetWeight(100);
        instance->SetTime(20);
        instance->SetDirty(true);
    }
    session->SetExerciseLogActive(false);
    // The sum is taken only after the loop has filled in the repetitions, weight and time, and it
    // is put in the record before the record is marked dirty.
    session->SetSavedCaloriesBurned(ExerciseLogManager::CalculateCalorieBurnedSum(session.get()));
    session->SetDirty(true);
    const int calories = session->SavedCaloriesBurned();
    // A sum of zero would let the comparison on the second device pass without any calories having
    // been carried over.
    ASSERT_GT(calories, 0);

    StartOnline("first");
    EXPECT_EQ(OwnedOnServer("VormackBlueprint").size(), 1u);
    EXPECT_EQ(OwnedOnServer("ExerciseBlueprint").size(), 2u);
    EXPECT_EQ(OwnedOnServer("ExerciseInstance").size(), 2u);
    EXPECT_EQ(OwnedOnServer("ExerciseLog").size(), 1u);

    StartLoggedIn("second");
    const VormackBlueprintPtr there = Exercises().GetVormack(plan->UniqueID());
    ASSERT_NE(there, nullptr);
    there->RestoreExerciseBlueprints();
    ASSERT_EQ(there->Exercises.size(), 2u);
    EXPECT_EQ(std::tuple(there->Name(), there->Exercises[0]->DisplayName(), there->Exercises[1]->IncrementType()),
              std::tuple(QString("Monday"), QString("Squat"), QString("Time")));

    const ExerciseLogPtr arrived = Sessions().GetExerciseLog(session->UniqueID());
    ASSERT_NE(arrived, nullptr);
    EXPECT_EQ(arrived->ExerciseInstanceIDs(), session->ExerciseInstanceIDs());
    EXPECT_EQ(arrived->StartExerciseDate(), DateTime(2026, 3, 6, 23, 30));
    EXPECT_EQ(Sessions().GetCaloriesBurnedByDate(DateTime(2026, 3, 6)), calories);
    // Index 1 is the rowing entry because the plan lists the squat first and the row second.
    const ExerciseInstancePtr rowing = Exercises().GetInstance(session->ExerciseInstanceIDs()[1]);
    ASSERT_NE(rowing, nullptr);
    EXPECT_TRUE(rowing->IsCardio());
    EXPECT_EQ(rowing->Time(), 20);
}

TEST_F(ExerciseSyncTest, APlanDeletedOnAnotherDeviceGoesWithItsEntries)
{
    StartOnline();
    ConvertAccount();
    const QString kept = StorePlan("Kept", {StoreLibraryExercise("Curl")})->UniqueID();
    const QString lost = StorePlan("Lost", {StoreLibraryExercise("Dip")})->UniqueID();
    Settle();
    StartLoggedIn("second");
    ASSERT_NE(Exercises().GetVormack(lost), nullptr);
    Exercises().DeleteVormack(lost);
    Settle();

    // Without a network nothing tells the first device.
    StartOffline("first");
    ASSERT_NE(Exercises().GetVormack(lost), nullptr);
    StartOnline("first");
    EXPECT_EQ(Exercises().GetVormack(lost), nullptr);
    ASSERT_NE(Exercises().GetVormack(kept), nullptr);
    // Each plan had one exercise, so Curl alone remains once the lost plan has taken Dip with it.
    ASSERT_EQ(Exercises().ExerciseBlueprints().size(), 1u);
    EXPECT_EQ(Exercises().ExerciseBlueprints().front()->DisplayName(), "Curl");
    EXPECT_EQ(RecordFiles("VormackBlueprint").size(), 1);
    EXPECT_EQ(OwnedOnServer("VormackBlueprint").size(), 1u);
}
