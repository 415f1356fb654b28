/*
 * Takes plans of exercises through their life: entries are built from exercises, listed by id in
 * their plan, restored, removed and deleted, and the database is asked at every stage what it
 * still holds. The tests share one pattern: start the model, fill the database through the sandbox
 * helpers, act, then compare the objects in memory with the record files. A second start in the
 * middle of a test makes the database load again, so what is checked after it comes from the disk.
 * The last two tests cover where library exercises come from and that they stay off the server.
 */
#include "base/Clock.h"
#include "base/Files.h"
#include "model/exercise/ExerciseSandbox.h"

#include <QDir>
#include <QTemporaryDir>

using ExercisePlanTest = ExerciseSandbox;

TEST_F(ExercisePlanTest, AnEntryGrowsTheGoalThatSuitsItsKindAndStartsFromItsSourcesGoals)
{
    StartOffline();
    // The Core row sets both flags and still expects Reps, so the distance flag alone does not
    // decide the goal. Cardio without distance falls to Time, and a row with neither flag outside
    // Cardio falls to Weight.
    const struct {
        const char* category;
        bool useDistance;
        bool bodyWeight;
        const char* increment;
    } kinds[] = {
        {"Core", true, true, "Reps"},
        {"Cardio", true, false, "Distance"},
        {"Cardio", false, false, "Time"},
        {"Legs", false, false, "Weight"},
    };
    for (const auto& kind : kinds) {
        const BaseExercisePtr exercise = StoreLibraryExercise("Some", kind.category, kind.useDistance, kind.bodyWeight);
        const ExerciseBlueprint entry(*exercise);
        // The streamed values tell which row failed, since every row stores its exercise under the
        // same name.
        EXPECT_EQ(entry.IncrementType(), kind.increment) << kind.category << kind.useDistance << kind.bodyWeight;
        EXPECT_EQ(entry.IncrementAmount(), 0);
        // 3 sets and 5 reps are the goals of a new library exercise. The index stays -1 until the
        // entry is put in a plan, where StorePlan numbers entries from 0.
        EXPECT_EQ(std::tuple(entry.GoalSets(), entry.GoalReps(), entry.ExerciseOrderIndex()), std::tuple(3, 5, -1));
        EXPECT_EQ(entry.MyBaseExerciseID(), exercise->UniqueID());
        EXPECT_TRUE(entry.IsPrivate());
    }

    // The arguments are positional. The 4 and 12 are the sets and reps that the entry must take
    // over in place of the usual 3 and 5.
    const CustomExercise own("Pull Ups", "RepsAndSets", false, true, 4, 12, 0, 0, 0, 0, "Hang, then pull.", "bar");
    const ExerciseBlueprint fromOwn(own);
    EXPECT_EQ(std::tuple(fromOwn.GoalSets(), fromOwn.GoalReps(), fromOwn.Description(), fromOwn.Group()),
              std::tuple(4, 12, QString("Hang, then pull."), QString("bar")));
    // A routine's copy hands on its own goals and the library's texts.
    const BaseExercisePtr squat = StoreLibraryExercise("Squat", "Legs");
    // CloneWeight takes the increment, sets, reps and weight in that order, so 10 is the step and
    // 135 the weight to lift.
    const ExerciseBlueprint routine(*squat->CloneWeight(10, 5, 5, 135));
    EXPECT_EQ(std::tuple(routine.DisplayName(), routine.GoalSets(), routine.GoalWeight()),
              std::tuple(QString("Squat"), 5, 135.0f));
}

TEST_F(ExercisePlanTest, APlanListsItsEntriesWithEmptySlotsAndKeepsTheirPlaces)
{
    StartOffline();
    const BaseExercisePtr squat = StoreLibraryExercise("Squat", "Legs");
    const BaseExercisePtr press = StoreLibraryExercise("Press", "Shoulders");
    // Squat is given twice on purpose: an entry is made for each mention, so the plan lists three
    // ids for two exercises.
    const VormackBlueprintPtr plan = StorePlan("Legs Day", {squat, press, squat});
    ASSERT_EQ(plan->ExerciseIDs().size(), 3);
    // The question is put with the id of the library exercise, while ExerciseIDs lists the ids of
    // the entries made from it.
    EXPECT_TRUE(plan->AlreadyHasExercise(press->UniqueID()));
    EXPECT_TRUE(plan->GetExerciseBase(*squat));

    // Nothing new: nothing added, yet saved.
    const DateTime saved = plan->LastSavedUTC();
    // Without this step both saves could carry the same time, and the strict comparison below
    // would fail.
    Clock::Advance(TimeSpan::FromSeconds(5));
    plan->SaveAllBlueprintIDs();
    EXPECT_EQ(plan->ExerciseIDs().size(), 3);
    EXPECT_GT(plan->LastSavedUTC(), saved);

    // The list is copied before the removal, because the ids that were there are needed to check
    // what is left and what the database still holds.
    const QStringList ids = plan->ExerciseIDs();
    plan->RemoveExercise(*plan->Exercises[0]);
    EXPECT_EQ(plan->ExerciseIDs(), QStringList({ids[1], ids[2]}));
    // RemoveExercise takes the entry out of the plan and leaves its record in the database, unlike
    // RemoveExerciseByIDOnly, after which the record's file is gone too.
    EXPECT_NE(Exercises().GetBlueprint(ids[0]), nullptr);

    // Three ids restore to two places: the entry that is found and one null. Code that walks
    // Exercises has to expect null there.
    plan->SetExerciseIDs({ids[1], "", "not-loaded"});
    plan->RestoreExerciseBlueprints();
    ASSERT_EQ(plan->Exercises.size(), 2u);
    EXPECT_EQ(plan->Exercises[0]->DisplayName(), "Press");
    EXPECT_EQ(plan->Exercises[1], nullptr);
    plan->RemoveExercise(*Exercises().GetBlueprint(ids[1]));
    // The null place outlasts the removal of its neighbour and is listed as an empty id.
    EXPECT_EQ(plan->ExerciseIDs(), QStringList{QString()});

    StartOffline();
    const VormackBlueprintPtr loaded = Exercises().GetVormack(plan->UniqueID());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Name(), "Legs Day");
}

TEST_F(ExercisePlanTest, DeletingAPlanDeletesItsEntriesButNotThePerformedExercises)
{
    StartOffline();
    const VormackBlueprintPtr plan =
        StorePlan("Push", {StoreLibraryExercise("Bench Press"), StoreLibraryExercise("Dip")});
    const ExerciseLogPtr session = StoreSession(*plan, DateTime::Now());
    // The plan is made the user's current one so that its deletion can be seen to clear that
    // pointer too.
    User().CurrentVormack = plan;
    ASSERT_EQ(RecordFiles("ExerciseBlueprint").size(), 2);
    ASSERT_EQ(RecordFiles("ExerciseInstance").size(), 2);

    plan->RemoveExerciseByIDOnly(plan->ExerciseIDs().front());
    EXPECT_EQ(plan->ExerciseIDs().size(), 1);
    EXPECT_EQ(RecordFiles("ExerciseBlueprint").size(), 1);

    Exercises().DeleteVormack(plan->UniqueID());
    // An id that no plan has must be passed over quietly; the checks below run after both calls.
    Exercises().DeleteVormack("no such plan");
    EXPECT_EQ(Exercises().Vormacks().size(), 0u);
    EXPECT_EQ(User().CurrentVormack, nullptr);
    EXPECT_TRUE(RecordFiles("ExerciseBlueprint").isEmpty());
    EXPECT_TRUE(RecordFiles("VormackBlueprint").isEmpty());
    // Both performed exercises remain, including the one whose entry was removed before the plan
    // went.
    EXPECT_EQ(Exercises().ExerciseInstances().size(), 2u);
    EXPECT_EQ(ExerciseLogManager::CalculateCalorieBurnedSum(session.get()), 0);
}

TEST_F(ExercisePlanTest, TheDatabaseSortsItsClassesApart)
{
    StartOffline();
    const BaseExercisePtr run = StoreLibraryExercise("Running", "Cardio", true);
    StoreLibraryExercise("Lunge", "Legs");
    auto own = std::make_shared<CustomExercise>("Kettlebell Swing", "RepsAndSets", false, false, 3, 5, 30, 0, 0, 0, "",
                                                "kettlebell");
    // The mark does not hide the exercise: it still appears in the lists below and is loaded again
    // after the restart.
    own->SetIsDeleted(true);
    own->SetDirty(true);
    Exercises().AddObject(own);
    const VormackBlueprintPtr plan = StorePlan("Cardio", {run});
    const ExerciseLogPtr session = StoreSession(*plan, DateTime::Now());
    const QString instanceID = session->ExerciseInstanceIDs().front();

    // Running also exists as a plan entry and as an instance, yet Cardio is listed once.
    EXPECT_EQ(Exercises().Categories, QStringList({"Cardio", "Legs", "RepsAndSets"}));
    // The order ignores case. Sorted by character code, kettlebell would come after Legs.
    EXPECT_EQ(Exercises().Groups, QStringList({"Cardio", "kettlebell", "Legs"}));
    std::vector<QString> names;
    for (const BaseExercisePtr& exercise : Exercises().Exercises())
        names.push_back(exercise->DisplayName());
    // Library and own exercises appear here together, while the entry and the instance made from
    // Running are left out.
    EXPECT_EQ(names, (std::vector<QString>{"Kettlebell Swing", "Lunge", "Running"}));
    EXPECT_EQ(Exercises().CustomExercises(), std::vector{own});
    // The typed lookups filter by class: the id of an instance finds nothing as a blueprint but is
    // found by GetBase.
    EXPECT_EQ(Exercises().GetBlueprint(instanceID), nullptr);
    EXPECT_NE(Exercises().GetBase(instanceID), nullptr);
    EXPECT_EQ(Exercises().GetInstance(plan->ExerciseIDs().front()), nullptr);
    EXPECT_EQ(Exercises().GetByName("Running"), run);
    EXPECT_TRUE(Exercises().HasObject(plan->UniqueID()));

    EXPECT_EQ(Exercises().GetVormack(""), plan);
    EXPECT_EQ(Exercises().GetVormack("unknown"), nullptr);
    Exercises().DeleteAllVormacksLocally();
    EXPECT_EQ(Exercises().GetVormack(""), nullptr);

    // After a restart the same classes come back from their folders.
    StartOffline();
    EXPECT_EQ(Exercises().CustomExercises().size(), 1u);
    EXPECT_EQ(Exercises().ExerciseInstances().size(), 1u);
    // The entry is still there although all plans were deleted above: DeleteAllVormacksLocally
    // leaves entries alone, whereas DeleteVormack takes a plan's entries with it.
    EXPECT_EQ(Exercises().ExerciseBlueprints().size(), 1u);
    Exercises().DeleteAllExerciseInstancesLocally();
    Exercises().DeleteAllExerciseBlueprintsLocally();
    EXPECT_TRUE(RecordFiles("ExerciseInstance").isEmpty());
    EXPECT_TRUE(RecordFiles("ExerciseBlueprint").isEmpty());
}

TEST_F(ExercisePlanTest, AnEmptyLibraryFolderIsSeededFromThePackedRecords)
{
    // This must be set before the start, because CreateComponents reads it there and otherwise
    // points the library at an empty folder.
    m_packedLibrary = true;
    StartOffline();
    EXPECT_GT(Exercises().Exercises().size(), 100u);

    QTemporaryDir seeds;
    BaseExercise squat;
    squat.SetDisplayName("Goblet Squat");
    squat.SetCategory("Legs");
    squat.SetGroup("Legs");
    // Saving gives the record a file whose text can be copied as a seed. The file itself is
    // deleted afterwards, so that the exercise can come back only from the seeds folder.
    squat.Save();
    ASSERT_TRUE(Files::WriteAtomically(seeds.filePath(squat.UniqueID() + ".json"), *Files::Read(squat.SavePath())));
    // An unreadable seed must not stop the others: the load below still yields exactly one
    // exercise.
    ASSERT_TRUE(Files::WriteAtomically(seeds.filePath("broken.json"), "{not a record"));
    squat.DeleteFileOnly();

    // The order matters. The library has to be empty for seeding to take place, and the seeds
    // folder has to be set before the load reads it.
    Exercises().ClearAllLocalData();
    Exercises().DefaultResourcesFolder = seeds.path();
    Exercises().LoadAllFromDisk();
    ASSERT_NE(Exercises().GetByName("Goblet Squat"), nullptr);
    EXPECT_EQ(Exercises().Exercises().size(), 1u);
    EXPECT_EQ(Exercises().Categories, QStringList{"Legs"});
}

TEST_F(ExercisePlanTest, LibraryRecordsAreNeverMadeOnTheServer)
{
    StartOnline();
    Settle();
    ASSERT_TRUE(Exercises().NetworkDataLoaded);
    const BaseExercisePtr seed = StoreLibraryExercise("Farmer Walk", "Grip");
    EXPECT_FALSE(seed->Syncing());
    // A change to a library record must not start a request either, so the flag is checked again
    // after marking it.
    seed->SetDirty(true);
    EXPECT_FALSE(seed->Syncing());
    Settle();
    // The id is checked after settling, when a registration begun earlier would have had its
    // answer.
    EXPECT_TRUE(seed->ServerID().isEmpty());

    // The user's own records are registered as they are added.
    auto own =
        std::make_shared<CustomExercise>("Sled Push", "RepsAndSets", false, false, 3, 5, 90, 0, 0, 0, "", "sled");
    Exercises().AddObject(own);
    EXPECT_TRUE(own->Syncing());
    Settle();
    EXPECT_FALSE(own->ServerID().isEmpty());
}
