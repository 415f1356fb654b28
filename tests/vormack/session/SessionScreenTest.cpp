/*
 * Follows a whole session, from its set-up out of a plan, through progress and completion, to its
 * end and the raising of goals. Most tests go through MakePlan and OpenSession, record sets, and
 * then compare the grid with the session log and the plan's entries. The log keeps the id of the
 * plan it was made from, so a session holds on to its own plan even when another becomes current
 * or its own is deleted. Ending writes to the log and to the goals, so tests fetch the records
 * they need beforehand.
 */
#include "vormack/session/SessionFixture.h"

namespace {

class SessionScreenTest : public SessionFixture {};

TEST_F(SessionScreenTest, ASessionIsSetUpFromThePlanWithItsRowsInThePlansOrder)
{
    const VormackBlueprintPtr plan = MakePlan(
        {{.name = "Goblet Squat", .order = 2}, {.name = "Push-Up", .order = 0}, {.name = "Treadmill Run", .order = 1}});
    VormackGrid& grid = OpenSession();

    // The plan lists the exercises as 2, 0, 1, and the rows follow the order index, so the first
    // one listed comes last.
    EXPECT_EQ(Names(grid), QStringList({"Push-Up", "Treadmill Run", "Goblet Squat"}));
    const ExerciseLogPtr session = Latest();
    ASSERT_TRUE(session);
    EXPECT_TRUE(session->ExerciseLogActive());
    EXPECT_EQ(session->MyVormackBlueprintID(), plan->UniqueID());
    EXPECT_EQ(session->ExerciseInstanceIDs().size(), 3);
    EXPECT_EQ(Sessions().LatestExerciseLogID(), session->UniqueID());
    EXPECT_TRUE(Bar().ToolbarActive());
    EXPECT_EQ(grid.PlanName(), "Leg Day");
    EXPECT_EQ(grid.ProgressText(), "0% Complete!");
    // Showing a strength row writes its empty sets back.
    EXPECT_EQ(Row(grid, "Goblet Squat").MyInstance()->Reps(), QStringList({"0", "0", "0"}));
    EXPECT_TRUE(Row(grid, "Treadmill Run").Cardio());
    EXPECT_TRUE(Row(grid, "Treadmill Run").SetRecorders().empty());
}

TEST_F(SessionScreenTest, APlanWithoutExercisesMakesNoSession)
{
    // With nothing to perform, the set-up must stop with a message, leave no log behind and keep
    // the toolbar usable. The screen is pushed directly, because a popup is expected on top.
    MakePlan({});
    Bar().PushVormackGrid();
    StepFrames(3);
    EXPECT_EQ(Top<Popup>().Title(), "Apologies");
    EXPECT_EQ(Top<Popup>().Message(),
              "Something went wrong with your Vormack. If issues persist, please contact our support team.");
    EXPECT_FALSE(Latest());
    EXPECT_TRUE(Bar().ToolbarActive());
}

TEST_F(SessionScreenTest, ProgressCountsOnlyCompleteRowsAndTheEndAsksUnlessAllAreDone)
{
    MakePlan({{.name = "Goblet Squat"}, {.name = "Push-Up"}, {.name = "Hack Squat"}});
    VormackGrid& grid = OpenSession();
    Record(Row(grid, "Goblet Squat"), {10, 10, 10});
    grid.ExercisesComplete();
    // One of three rows is complete with its full goal, so the progress is 1 / 3.
    EXPECT_EQ(grid.ProgressText(), "33% Complete!");
    EXPECT_NEAR(grid.Progress(), 1.0 / 3, 1e-6);

    // Short sets count by their share of the goal once the row is complete.
    Record(Row(grid, "Push-Up"), {3, 3, 3});
    EXPECT_TRUE(Row(grid, "Push-Up").IsComplete());
    EXPECT_FALSE(Row(grid, "Push-Up").GoalsAllMet());
    // Three sets of 3 against a goal of 10 give 9 / 30, although the row counts as complete.
    EXPECT_NEAR(Row(grid, "Push-Up").PercentageComplete(), 0.3, 1e-6);

    // "Hack Squat" has no sets recorded, so the end has to be confirmed, and declining leaves the
    // session active.
    grid.EndVormack();
    StepFrames(2);
    EXPECT_EQ(Top<Popup>().Message(), "Are you ready to end your current vormack?");
    EXPECT_EQ(Top<Popup>().Title(), "End Vormack?");
    Answer(1);
    EXPECT_TRUE(Latest()->ExerciseLogActive());
}

TEST_F(SessionScreenTest, WhenEveryRowIsDoneThePanelShowsOnceAndTheEndAsksNothing)
{
    MakePlan({{.name = "Goblet Squat", .sets = 1}, {.name = "Push-Up", .sets = 1}});
    VormackGrid& grid = OpenSession();
    Record(Row(grid, "Goblet Squat"), {10});
    // One of the two rows is still empty here, so the panel must wait for the second.
    EXPECT_FALSE(grid.CompletionPanelShown());
    Record(Row(grid, "Push-Up"), {10});
    EXPECT_TRUE(grid.CompletionPanelShown());
    EXPECT_EQ(grid.ProgressText(), "100% Complete!");
    grid.HideCompletionPanel();
    // A repeated check finds the same finished rows but must not bring the hidden panel back.
    grid.CheckAllExercisesComplete();
    StepFrames(2);
    EXPECT_FALSE(grid.CompletionPanelShown());

    const ExerciseLogPtr session = Latest();
    // No answer is given after this call: the session has to end without a question.
    grid.EndVormack();
    StepFrames(3);
    EXPECT_FALSE(session->ExerciseLogActive());
    EXPECT_GT(session->SavedCaloriesBurned(), 0);
    bool reminded = false;
    for (const auto& notification : TheDevice().notifications)
        reminded = reminded || notification.title == u"Vormack Time!";
    EXPECT_TRUE(reminded);
}

TEST_F(SessionScreenTest, EndingStoresTheCaloriesAndRaisesOnlyTheGoalsThatWereMet)
{
    // The amounts are what a met goal is raised by. The three exercises stand for a goal met, a
    // goal missed and a row skipped.
    MakePlan({{.name = "Goblet Squat", .amount = 2.7f},
              {.name = "Hack Squat", .amount = 2},
              {.name = "Push-Up", .amount = 2}});
    VormackGrid& grid = OpenSession();
    Record(Row(grid, "Goblet Squat"), {10, 10, 10});
    // The middle set is one short of 10, which is enough to hold back the raise although the row
    // is complete.
    Record(Row(grid, "Hack Squat"), {10, 9, 10});
    Row(grid, "Push-Up").ToggleSkip();
    StepFrames(2);
    // Every row is complete or skipped: the end is offered once.
    EXPECT_EQ(Top<Popup>().Message(),
              "You've finished or skipped all your listed exercises. Would you like to end your vormack?");
    // Declining keeps the session open, so the records can be collected before it is really ended.
    Answer(1);
    EXPECT_TRUE(grid.CompletionShown());

    const ExerciseLogPtr session = Latest();
    // The entries are fetched while the grid is still on screen, since ending the session leaves
    // it.
    const ExerciseBlueprintPtr squat = Row(grid, "Goblet Squat").Blueprint();
    const ExerciseBlueprintPtr hack = Row(grid, "Hack Squat").Blueprint();
    const ExerciseBlueprintPtr pushUp = Row(grid, "Push-Up").Blueprint();
    // Cleared so that a write to this entry during the end would show, even one that stored the
    // same goal.
    hack->SetDirty(false);
    // Summed before the end from the performed exercises, the skipped one included, to be compared
    // with the figure the log stores.
    int expected = 0;
    for (const QString& id : session->ExerciseInstanceIDs())
        expected += Exercises().GetInstance(id)->CaloriesBurned();

    grid.EndVormack();
    StepFrames(2);
    Answer(2);
    StepFrames(3);
    EXPECT_FALSE(session->ExerciseLogActive());
    EXPECT_EQ(session->SavedCaloriesBurned(), expected);
    EXPECT_GT(expected, 50);
    // 10 + 2.7 is 12.7, and the goal is a whole number, so the fraction is dropped and 12 remains.
    EXPECT_EQ(squat->GoalReps(), 12);
    EXPECT_EQ(hack->GoalReps(), 10);
    EXPECT_FALSE(hack->Dirty());
    EXPECT_EQ(pushUp->GoalReps(), 10);
    EXPECT_FALSE(qobject_cast<VormackGrid*>(Bar().CurrentState()));
}

TEST_F(SessionScreenTest, CardioGoalsAreRaisedWithoutADistanceTestWhenTheExerciseUsesNone)
{
    // Needs no screen: the check for a raise is static and takes the entry and the performed
    // exercise directly.
    auto entry = std::make_shared<ExerciseBlueprint>(*Exercises().GetByName("Treadmill Run"));
    entry->SetUseDistance(false);
    entry->SetGoalMinutes(20);
    entry->SetGoalIntensity(5);
    // The performed exercise gets no distance, so this goal of 3 would stand in the way if it were
    // tested. With the use of distance switched off it is passed over, and the minutes rise from
    // 20 by 5 to 25.
    entry->SetGoalDistance(3);
    entry->SetIncrementType("Time");
    entry->SetIncrementAmount(5);
    auto performed = std::make_shared<ExerciseInstance>(*entry);
    performed->SetTime(20);
    performed->SetIntensity(5);
    VormackGrid::CheckBlueprintForIncrement(entry, performed);
    EXPECT_FLOAT_EQ(entry->GoalMinutes(), 25);
    // An entry may be gone by the time its session ends, so null has to be accepted.
    VormackGrid::CheckBlueprintForIncrement(nullptr, performed);
}

TEST_F(SessionScreenTest, ARunningSessionIsFoundAsItWasAfterARestart)
{
    MakePlan({{.name = "Goblet Squat", .sets = 2}, {.name = "Push-Up"}});
    VormackGrid& grid = OpenSession();
    // Against two sets of 10 these make 18 / 20, the share of 0.9 expected after the restart.
    Record(Row(grid, "Goblet Squat"), {8, 10});
    Settle();

    RelaunchVormack(false);
    // The test pushes no screen itself: a session still running must bring up the grid on its own.
    ASSERT_TRUE(RunUntil([] { return qobject_cast<VormackGrid*>(Bar().CurrentState()); }, 30));
    StepFrames(3);
    VormackGrid& again = Top<VormackGrid>();
    EXPECT_EQ(Names(again), QStringList({"Goblet Squat", "Push-Up"}));
    EXPECT_EQ(Row(again, "Goblet Squat").MyInstance()->Reps(), QStringList({"8", "10"}));
    // The row's own goal counts, not the performed exercise's, which a file does not keep.
    EXPECT_NEAR(Row(again, "Goblet Squat").PercentageComplete(), 0.9, 1e-6);
}

TEST_F(SessionScreenTest, ASessionWhosePlanWasDeletedCanStillBeShownAndEnded)
{
    const VormackBlueprintPtr plan = MakePlan({{.name = "Goblet Squat"}});
    OpenSession();
    // The session is left but not ended, so its log is still active when the plan is deleted.
    Bar().PopToDefault();
    StepFrames(2);
    Exercises().DeleteVormack(plan->UniqueID());
    LocalUser::Instance->CurrentVormack = MakePlan({{.name = "Push-Up"}}, "Other");

    // The running session is taken up again in place of a new one for "Other", so the row is still
    // "Goblet Squat", and the plan's name is empty because that plan no longer exists.
    VormackGrid& grid = OpenSession();
    EXPECT_EQ(grid.PlanName(), "");
    EXPECT_EQ(Names(grid), QStringList({"Goblet Squat"}));
    // There is no plan left to save to, so no question appears and the grid stays current.
    grid.SaveVormackBlueprint();
    StepFrames(2);
    EXPECT_EQ(qobject_cast<VormackGrid*>(Bar().CurrentState()), &grid);
    // The exercise must not end up in the plan that merely happens to be current, which keeps its
    // single entry.
    grid.SaveSingleExerciseBlueprintToVormack(Row(grid, "Goblet Squat").MyInstance()->MyBlueprintID());
    EXPECT_EQ(LocalUser::Instance->CurrentVormack->ExerciseIDs().size(), 1);

    grid.EndVormack();
    StepFrames(2);
    Answer(2);
    StepFrames(2);
    EXPECT_FALSE(Latest()->ExerciseLogActive());
}

TEST_F(SessionScreenTest, SavingToThePlanUsesTheSessionsPlanNotTheCurrentOne)
{
    const VormackBlueprintPtr plan = MakePlan({{.name = "Goblet Squat"}});
    VormackGrid& grid = OpenSession();
    // Nothing has been added yet, and the popup has a different title from the question asked
    // further down.
    grid.SaveVormackBlueprint();
    StepFrames(2);
    EXPECT_EQ(Top<Popup>().Title(), "Save Vormack");
    Answer(1);

    // An exercise added during the session, while another plan became current.
    auto added = std::make_shared<ExerciseBlueprint>(*Exercises().GetByName("Push-Up"));
    // The entry goes into the store first, because the performed exercise refers to it by id.
    Exercises().AddObject(added);
    auto performed = std::make_shared<ExerciseInstance>(*added);
    Latest()->NewExerciseInstances.push_back(performed);
    // Brings the log's list of ids into line with the instance just appended.
    Latest()->UpdateInstanceIDs();
    // MakePlan also makes "Other" the current plan, which sets up the conflict this test is about.
    const VormackBlueprintPtr other = MakePlan({{.name = "Hack Squat"}}, "Other");
    // The log was changed behind the screen's back, so the rows have to be built again to show
    // "Push-Up".
    grid.RefreshVormack();
    StepFrames(2);
    EXPECT_TRUE(Row(grid, "Push-Up").AddToPlanShown());
    EXPECT_FALSE(Row(grid, "Goblet Squat").AddToPlanShown());

    grid.SaveVormackBlueprint();
    StepFrames(2);
    EXPECT_EQ(Top<Popup>().Title(), "Save Vormack?");
    Answer(2);
    EXPECT_EQ(plan->ExerciseIDs().size(), 2);
    EXPECT_TRUE(plan->ExerciseIDs().contains(added->UniqueID()));
    EXPECT_EQ(other->ExerciseIDs().size(), 1);
}

TEST_F(SessionScreenTest, LeavingDuringTheSetUpGivesTheBarBack)
{
    MakePlan({{.name = "Goblet Squat"}, {.name = "Push-Up"}, {.name = "Hack Squat"}});
    // OpenSession is not used here, since it would wait until the set-up is over and the test must
    // leave in the middle of it.
    Bar().PushVormackGrid();
    StepFrames(2);
    ASSERT_TRUE(Top<VormackGrid>().SettingUp());
    // The toolbar is switched off during the set-up, so leaving early has to switch it on again.
    EXPECT_FALSE(Bar().ToolbarActive());
    Bar().BackPressed();
    StepFrames(3);
    EXPECT_TRUE(Bar().ToolbarActive());
}

TEST_F(SessionScreenTest, AFailedRegistrationTakesTheOfflinePath)
{
    MakePlan({{.name = "Goblet Squat"}, {.name = "Push-Up"}});
    // Online as far as the app knows, but the server cannot be reached.
    ConnectionMonitor::SetIsOnline(true);
    // OpenSession throws if the set-up does not end, so this line already shows that the failed
    // request holds nothing up.
    VormackGrid& grid = OpenSession();
    EXPECT_EQ(grid.Buttons().size(), 2u);
    EXPECT_TRUE(Latest()->ExerciseLogActive());
    EXPECT_TRUE(Bar().ToolbarActive());
}

TEST_F(SessionScreenTest, AddingAnExerciseOpensThePicker)
{
    MakePlan({{.name = "Goblet Squat"}});
    VormackGrid& grid = OpenSession();
    grid.AddExercise();
    // The hint may cover the picker, so the whole stack is searched below and not just its top.
    StepFrames(2);
    // The picker opens, under its one-time hint.
    EXPECT_TRUE(std::ranges::any_of(Bar().Stack(), [](const UIState* screen) {
        return ScreenRegistry::NameOf(*screen->metaObject()) == u"ExercisePickerWindow";
    }));
}

} // namespace
