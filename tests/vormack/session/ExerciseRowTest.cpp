/*
 * Exercises a single row of the session screen, with its sets, cardio values, skipping, calories
 * and link to the plan. A test makes a plan, opens the session, acts on a row directly or through
 * a popup, and reads the result from the performed exercise behind the row. That performed
 * exercise keeps the values while rows come and go: closing a popup uncovers the screen and
 * rebuilds its rows, so tests look a row up again by name before they go on.
 */
#include "vormack/session/SessionFixture.h"

namespace {

class ExerciseRowTest : public SessionFixture {};

TEST_F(ExerciseRowTest, TheFirstTapOnAnEmptySetRecordsTheGoalAndLaterTapsAsk)
{
    // The second exercise gets a goal of 0 repetitions, which leaves a first tap with nothing to
    // record. Fields not named here keep the defaults of Goals.
    MakePlan({{.name = "Goblet Squat", .sets = 2, .reps = 10}, {.name = "Hack Squat", .reps = 0}});
    VormackGrid& grid = OpenSession();
    ExerciseButton& row = Row(grid, "Goblet Squat");
    SetRecorder& first = *row.SetRecorders()[0];
    EXPECT_EQ(first.RepsText(), "10\nReps");
    EXPECT_EQ(first.SetText(), "Set 1");

    // An empty set takes the goal of 10 without a question, so the grid is still the current
    // screen afterwards and the second set stays at "0".
    first.Tap();
    StepFrames(2);
    EXPECT_EQ(row.MyInstance()->Reps(), QStringList({"10", "0"}));
    EXPECT_FLOAT_EQ(row.MyInstance()->Weight(), row.GoalWeight());
    EXPECT_TRUE(qobject_cast<VormackGrid*>(Bar().CurrentState()));

    // The set now holds a value, so the same tap asks instead of overwriting, and the entry starts
    // from the recorded 10.
    row.SetRecorders()[0]->Tap();
    StepFrames(2);
    EXPECT_EQ(Top<NumberPopupText>().Message(), "Reps Performed?");
    EXPECT_FLOAT_EQ(Top<NumberPopupText>().StartingValue, 10);
    // Repetitions are stored as whole numbers: 7.5 becomes "8", which is below the goal of 10, so
    // the set does not count as met.
    Enter("7.5");
    StepFrames(2);
    // Uncovering the screen rebuilt its rows.
    ExerciseButton& rebuilt = Row(grid, "Goblet Squat");
    EXPECT_EQ(rebuilt.MyInstance()->Reps(), QStringList({"8", "0"}));
    EXPECT_FALSE(rebuilt.SetRecorders()[0]->GoalMet());
    // Only the recorded set and the first empty one take taps.
    EXPECT_TRUE(rebuilt.SetRecorders()[1]->Tappable());

    // A goal of 0 asks at once.
    Row(grid, "Hack Squat").SetRecorders()[0]->Tap();
    StepFrames(2);
    EXPECT_EQ(Top<NumberPopupText>().Message(), "Reps Performed?");
}

TEST_F(ExerciseRowTest, CompletionAndShareFollowTheSetsAgainstTheGoal)
{
    struct Case {
        QList<float> reps;
        bool complete;
        bool allMet;
        float share;
    };
    MakePlan({{.name = "Goblet Squat", .sets = 3, .reps = 10}});
    VormackGrid& grid = OpenSession();
    // Completion needs a value in every set, while the share adds the sets against the goal of 3 ×
    // 10. {3, 3, 3} is complete with 9 / 30 = 0.3. In {12, 5, 0} the 12 counts as 10 at most,
    // giving 15 / 30 = 0.5 and not 17 / 30.
    for (const Case& test : {Case{{3, 3, 3}, true, false, 0.3f}, Case{{10, 10, 10}, true, true, 1},
                             Case{{10, 0, 10}, false, false, 0.6666667f}, Case{{12, 5, 0}, false, false, 0.5f}}) {
        ExerciseButton& row = Row(grid, "Goblet Squat");
        // Each case writes all three sets, zeros included, so nothing is left over from the case
        // before.
        Record(row, test.reps);
        // The middle set differs in all four cases (3, 10, 0, 5), so printing it identifies the
        // failing one.
        EXPECT_EQ(row.IsComplete(), test.complete) << test.reps[1];
        EXPECT_EQ(row.GoalsAllMet(), test.allMet) << test.reps[1];
        EXPECT_NEAR(row.PercentageComplete(), test.share, 1e-5) << test.reps[1];
    }
}

TEST_F(ExerciseRowTest, FillingSetsOnlyTheEmptySetsAndResettingClearsThemAll)
{
    MakePlan({{.name = "Goblet Squat", .sets = 3, .reps = 10}});
    VormackGrid& grid = OpenSession();
    // One value for three sets: the first becomes 4 and the other two stay empty, ready to be
    // filled.
    Record(Row(grid, "Goblet Squat"), {4});
    Row(grid, "Goblet Squat").TappedSetsRepsComplete();
    StepFrames(2);
    EXPECT_EQ(Top<Popup>().Title(), "Complete Sets");
    EXPECT_EQ(Top<Popup>().Message(), "Would you like to set all remaining sets in this exercise to 10?");
    Answer(2);
    StepFrames(2);
    // The 4 survives although it is below the goal; filling touches empty sets only.
    EXPECT_EQ(Row(grid, "Goblet Squat").MyInstance()->Reps(), QStringList({"4", "10", "10"}));
    EXPECT_TRUE(Row(grid, "Goblet Squat").IsComplete());

    // The same button has the opposite effect now that no set is empty: it offers to clear them,
    // including the 4 typed by hand.
    Row(grid, "Goblet Squat").TappedSetsRepsComplete();
    StepFrames(2);
    EXPECT_EQ(Top<Popup>().Title(), "Reset Reps");
    Answer(2);
    StepFrames(2);
    EXPECT_EQ(Row(grid, "Goblet Squat").MyInstance()->Reps(), QStringList({"0", "0", "0"}));
}

TEST_F(ExerciseRowTest, ASkippedRowIsDoneForItselfButAddsNothingToTheProgress)
{
    MakePlan({{.name = "Goblet Squat"}, {.name = "Push-Up"}});
    VormackGrid& grid = OpenSession();
    ExerciseButton& row = Row(grid, "Goblet Squat");
    EXPECT_TRUE(row.SkipEnabled());
    row.ToggleSkip();
    EXPECT_TRUE(row.MyInstance()->Skipped());
    // Two notions of done part here. ExerciseComplete() accepts a skipped row, while IsComplete()
    // looks at the recorded sets, and these are still empty.
    EXPECT_TRUE(row.ExerciseComplete());
    EXPECT_FALSE(row.IsComplete());
    EXPECT_TRUE(row.SkipEnabled());
    // Brings the progress text up to date before it is read.
    grid.ExercisesComplete();
    EXPECT_EQ(grid.ProgressText(), "0% Complete!");
    row.ToggleSkip();
    EXPECT_FALSE(row.MyInstance()->Skipped());

    // Once a set is recorded the exercise can no longer be skipped.
    Record(Row(grid, "Goblet Squat"), {2});
    EXPECT_FALSE(Row(grid, "Goblet Squat").SkipEnabled());
}

TEST_F(ExerciseRowTest, CardioValuesFillOnTheFirstTapAndThenAreTypedInTheUsersUnits)
{
    LocalUser::Instance->SetUsesMetric(true);
    MakePlan({{.name = "Treadmill Run"}});
    // Goals has no cardio fields, so the values are set on the plan's entry itself, before the
    // session is opened from it.
    const ExerciseBlueprintPtr entry = LocalUser::Instance->CurrentVormack->Exercises[0];
    entry->SetGoalMinutes(20);
    entry->SetGoalDistance(2);
    entry->SetGoalIntensity(5);
    VormackGrid& grid = OpenSession();
    ExerciseButton& row = Row(grid, "Treadmill Run");
    EXPECT_FALSE(row.ExerciseComplete());
    // The goal is stored as 2 miles and shown as 3.2 km, since 2 × 1.609 is about 3.22.
    EXPECT_EQ(row.GoalText(), "Goal:\n3.2 km in 20 minutes at 5 intensity.");

    // One tap fills time, distance and intensity together from the goals, whichever of them was
    // tapped.
    row.TappedCardioInput("Time");
    EXPECT_FLOAT_EQ(row.MyInstance()->Time(), 20);
    EXPECT_FLOAT_EQ(row.MyInstance()->Distance(), 2);
    EXPECT_FLOAT_EQ(row.MyInstance()->Intensity(), 5);
    EXPECT_TRUE(row.IsComplete());
    EXPECT_FLOAT_EQ(row.PercentageComplete(), 1);

    // The distance now has a value, so this tap opens an entry, with the stored miles converted to
    // kilometres as its starting number.
    row.TappedCardioInput("Distance");
    StepFrames(2);
    EXPECT_EQ(Top<NumberPopupText>().Message(), "Distance Completed");
    EXPECT_FLOAT_EQ(Top<NumberPopupText>().StartingValue, BodyUnits::MilesToLocal(2));
    // The number is taken as kilometres and stored in miles, so 5 becomes about 3.11.
    Enter("5");
    EXPECT_FLOAT_EQ(Row(grid, "Treadmill Run").MyInstance()->Distance(), BodyUnits::LocalToMiles(5));

    // "Pace" opens no entry, so the grid remains the current screen.
    Row(grid, "Treadmill Run").TappedCardioInput("Pace");
    StepFrames(2);
    EXPECT_EQ(qobject_cast<VormackGrid*>(Bar().CurrentState()), &grid);
}

TEST_F(ExerciseRowTest, TheCalorieEstimateIsOverriddenOnlyByADifferentNumber)
{
    MakePlan({{.name = "Goblet Squat"}});
    VormackGrid& grid = OpenSession();
    // Held by shared pointer, so it can be read after the row that supplied it has been rebuilt.
    const ExerciseInstancePtr performed = Row(grid, "Goblet Squat").MyInstance();
    const int estimate = performed->CaloriesBurned();
    Row(grid, "Goblet Squat").EditCalories();
    StepFrames(2);
    // Confirming the number already shown must not turn the estimate into a fixed value.
    Enter(QString::number(estimate));
    EXPECT_FALSE(performed->OverrideCalories());
    Row(grid, "Goblet Squat").EditCalories();
    StepFrames(2);
    Enter("321");
    EXPECT_TRUE(performed->OverrideCalories());
    EXPECT_EQ(performed->CaloriesBurned(), 321);
    EXPECT_EQ(Row(grid, "Goblet Squat").CaloriesText(), "321");
}

TEST_F(ExerciseRowTest, ShowingTheEstimateWritesNothingUntilTheSessionIsCompleted)
{
    MakePlan({{.name = "Goblet Squat", .sets = 2}});
    // The window is opened before the session, because the set is tapped through the driver
    // further down.
    Driver& app = OpenWindow();
    VormackGrid& grid = OpenSession();
    const ExerciseInstancePtr performed = Row(grid, "Goblet Squat").MyInstance();
    const int estimate = performed->CaloriesBurned();
    ASSERT_GT(estimate, 0);
    EXPECT_EQ(Row(grid, "Goblet Squat").CaloriesText(), QString::number(estimate));
    // CaloriesBurned() works the estimate out when asked, while CalsBurned() is the stored figure
    // and must still be 0.
    EXPECT_EQ(performed->CalsBurned(), 0) << "reading the figure wrote it";

    app.ScrollTo("@SetTile_Set 1");
    app.Tap("@SetTile_Set 1");
    // Reads the file and not the object in memory: the tap has saved the repetitions, and that
    // save must not carry the estimate along.
    const auto stored = SaveableSyncObject::CreateFromFile<ExerciseInstance>(performed->SavePath());
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->Reps().value(0), "10");
    EXPECT_EQ(stored->CalsBurned(), 0);
}

TEST_F(ExerciseRowTest, AnAddedSetStaysInThePlanAndARowWithoutItsEntryDoesNothing)
{
    MakePlan({{.name = "Goblet Squat", .sets = 3}});
    VormackGrid& grid = OpenSession();
    ExerciseButton& row = Row(grid, "Goblet Squat");
    // The plan's entry, the tiles and the list of repetitions have to grow together, from 3 to 4.
    row.AddSetToExercise();
    EXPECT_EQ(row.Blueprint()->GoalSets(), 4);
    EXPECT_EQ(row.SetRecorders().size(), 4u);
    EXPECT_EQ(row.MyInstance()->Reps().size(), 4);

    // Once the entry has left the store, Blueprint() gives null, and the two calls below have to
    // cope with that.
    Exercises().RemoveObjectLocally(row.Blueprint());
    EXPECT_FALSE(row.Blueprint());
    row.AddSetToExercise();
    row.SaveGoals();
    EXPECT_EQ(row.GoalSets(), 3);
}

} // namespace
