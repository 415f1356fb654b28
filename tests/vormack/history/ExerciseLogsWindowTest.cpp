/*
 * Checks the history of finished sessions: which ones are listed, what their rows say, and how
 * edits to calories, weight, date, notes and pictures reach the records. The sessions are made
 * straight from the records before the window opens, since the window gathers its list on opening
 * and keeps that order while it stays open. Edits go through the popup on top of the stack, whose
 * answer writes to the shown session and sometimes to the user or the performed exercises. Later
 * tests drive the drawn window by its labels and item names. Records, user and stack are shared,
 * so every test begins with Start.
 */
#include "vormack/history/ExerciseLogsWindow.h"
#include "backend/services/SaveSystem.h"
#include "common/notes/NotesPopup.h"
#include "driver/Driver.h"
#include "pictures/SelfieWindow.h"
#include "ui/dialogs/numbers/DateTimePicker.h"
#include "vormack/history/HistoryFixture.h"
#include "vormack/picker/ExerciseDescriptionPopup.h"

namespace {

class ExerciseLogsWindowTest : public HistoryFixture {};

TEST_F(ExerciseLogsWindowTest, OnlyCompletedSessionsAreListedOldestFirstAndSessionsOfOneMomentAllShow)
{
    Start();
    const ExerciseLogPtr oldest = MakeBench("Push Day", 9);
    const ExerciseLogPtr twinA = MakeBench("Legs", 4);
    const ExerciseLogPtr twinB = MakeBench("Arms", 4);
    // Equal start times make a tie, which must neither drop one of the two nor hide it. The
    // expected list keeps them in the order they were made.
    twinB->SetStartExerciseDate(twinA->StartExerciseDate());
    const ExerciseLogPtr running = MakeBench("Running one", 0);
    // Running and unfinished sessions are both left out of the list, but for different reasons and
    // with different results for their records.
    running->SetExerciseLogActive(true);
    const ExerciseLogPtr unfinished = MakeBench("Never set up", 2);
    unfinished->SetOriginalExerciseInstancesSaved(0);
    unfinished->SetDirty(true);

    ExerciseLogsWindow& history = Open();
    ASSERT_EQ(history.AllExerciseLogs(), (std::vector<ExerciseLogPtr>{oldest, twinA, twinB}));
    EXPECT_EQ(history.CurrentExerciseLog(), twinB) << "The newest shows first";
    EXPECT_EQ(history.CurrentLogNumberText, "Log 3");
    EXPECT_EQ(history.CurrentLogNameText, "Arms");
    EXPECT_FALSE(Sessions().GetExerciseLog(unfinished->UniqueID())) << "A session whose set-up never ended is deleted";
    EXPECT_TRUE(Sessions().GetExerciseLog(running->UniqueID())) << "A running one only stays out of the list";

    // The newest session is the last of three, index 2, so going on from there changes nothing.
    history.NextLog();
    EXPECT_EQ(history.CurrentLog(), 2);
    history.PreviousLog();
    EXPECT_EQ(history.CurrentLogNameText, "Legs") << "Both sessions of one moment can be reached";
    history.PreviousLog();
    // The first of these two steps reaches index 0 and the second stays there. The shown number is
    // the index plus one, hence Log 1.
    history.PreviousLog();
    EXPECT_EQ(history.CurrentLogNumberText, "Log 1");
    EXPECT_FALSE(history.CanGoBack());

    // A plan deleted since shows as dashes.
    Exercises().DeleteVormack(oldest->MyVormackBlueprintID());
    history.AttemptRefresh();
    EXPECT_EQ(history.CurrentLogNameText, "------------");
    EXPECT_EQ(history.Rows()->Rows().size(), 1u) << "The performed exercises stay with the session";
}

TEST_F(ExerciseLogsWindowTest, RowsSayWhatWasDoneInTheUsersUnitsAndTakeTheirColoursInTurn)
{
    Start();
    // Each exercise shows one form of the text. The curl's set of 0 repetitions is not counted, so
    // three recorded sets read as two; Plank has no weight and reads as bodyweight; the second
    // Jogging recorded nothing and shows dashes.
    MakeSession("Mixed", 1,
                {{"Barbell Bench Press", {"8", "8", "8"}, 100},
                 {"Barbell Curl", {"8", "6", "0"}, 100},
                 {"Incline Push-Up", {}, 0, 0, 0, 0, true},
                 {"Plank", {"1", "1"}},
                 {"Jogging", {}, 0, 2.5f, 30, 5},
                 {"Jogging", {}}});
    ExerciseLogsWindow& history = Open();
    EXPECT_EQ(
        Infos(history),
        QStringList({"3 Sets --- 8 Reps Each --- Weight: 100 lbs", "2 Sets --- Reps 8, 6 --- Weight: 100 lbs",
                     "Skipped during this vormack", "2 Sets --- 1 Reps Each --- Bodyweight",
                     "2.5 miles --- 30.0 minutes --- 5.0 intensity", "----- miles ----- minutes ----- intensity"}));
    std::vector<int> colours;
    for (const PerformedExerciseButton& row : history.Rows()->Rows())
        colours.push_back(row.ColorIndex);
    // The skipped row takes colour 4. The others fit a turn of three by position, in which the
    // skipped row still uses up its place, so the fourth row starts at 0 again.
    EXPECT_EQ(colours, (std::vector<int>{0, 1, 4, 0, 1, 2}));
    EXPECT_FALSE(history.NoExercisesShown);

    User().SetUsesMetric(true);
    history.AttemptRefresh();
    const QStringList metric = Infos(history);
    EXPECT_EQ(metric[0], "3 Sets --- 8 Reps Each --- Weight: 46 kg") << "45.4 kg rounds up";
    // 2.5 miles are 4.02 km and show as 4, so distances are not rounded up as weights are.
    EXPECT_EQ(metric[4], "4 km --- 30.0 minutes --- 5.0 intensity");
    EXPECT_EQ(metric[5], "----- km ----- minutes ----- intensity");
}

TEST_F(ExerciseLogsWindowTest, TheTotalFollowsTheRowsUntilTheUserEntersOneAndTheDiaryCountsWhatIsStored)
{
    Start();
    const ExerciseLogPtr session =
        MakeSession("Push Day", 0, {{"Barbell Bench Press", {"8", "8", "8"}, 100}, {"Barbell Curl", {"8", "8"}, 100}});
    // The figure is spoiled after MakeSession has stored the right one, so that a match later on
    // can come only from opening the history.
    session->SetSavedCaloriesBurned(5); // Stale, as left by an older version.
    session->SetDirty(true);
    ExerciseLogsWindow& history = Open();
    // The expected sum comes from the same calculation the sessions are stored with, so the test
    // does not depend on the estimate's formula.
    const int sum = ExerciseLogManager::CalculateCalorieBurnedSum(session.get());
    ASSERT_GT(sum, 0);
    EXPECT_EQ(history.TotalCalories, sum);
    EXPECT_EQ(history.CaloriesText, "Est. Calories Burned: ");
    EXPECT_EQ(history.CalorieValueText, QString::number(sum));
    EXPECT_EQ(session->SavedCaloriesBurned(), sum) << "The stored total follows the rows";

    // Another total overrides the rows and hides their figures; the sum itself clears the override.
    history.EditTotalCalories();
    Enter("300");
    EXPECT_TRUE(session->HasOverrideCaloriesBurned());
    EXPECT_EQ(session->SavedCaloriesBurned(), 300);
    // The diary's figure for the day comes from the stored total, so an override has to reach it
    // as well.
    EXPECT_EQ(Sessions().GetCaloriesBurnedByDate(DateTime::Now()), 300);
    EXPECT_FALSE(history.Rows()->Rows().front().CaloriesShown);
    history.AttemptRefresh();
    EXPECT_EQ(history.TotalCalories, 300) << "An override survives showing the session again";
    history.EditTotalCalories();
    // Entering exactly the rows' sum counts as no override, and the rows show their own figures
    // again.
    Enter(QString::number(sum));
    EXPECT_FALSE(session->HasOverrideCaloriesBurned());
    EXPECT_TRUE(history.Rows()->Rows().front().CaloriesShown);

    // One row's own figure clears the override and stores the new sum.
    history.EditTotalCalories();
    Enter("300");
    const ExerciseInstancePtr bench = history.Rows()->Rows().front().MyExercise;
    // The curl's own figure is read before the edit, as the new total must be 120 for the bench
    // plus this one.
    const int curl = history.Rows()->Rows().back().MyExercise->CaloriesBurned();
    // Opening the options picks the row that the chosen option then works on, so this call has to
    // come first.
    history.OpenRowOptions(bench->UniqueID(), nullptr);
    history.OnSelectedDropdownOption(ExerciseLogsWindow::EditCaloriesOption);
    EXPECT_EQ(Top<NumberPopupText>().StartingValue, float(bench->CaloriesBurned()));
    Enter("120");
    EXPECT_TRUE(bench->OverrideCalories());
    EXPECT_FALSE(session->HasOverrideCaloriesBurned());
    EXPECT_EQ(session->SavedCaloriesBurned(), 120 + curl);
    EXPECT_EQ(history.CalorieValueText, QString::number(120 + curl));
}

TEST_F(ExerciseLogsWindowTest, ShowingASessionWhoseExercisesHaveNotAllLoadedLeavesItsStoredTotal)
{
    Start();
    const ExerciseLogPtr session =
        MakeSession("Push Day", 0, {{"Barbell Bench Press", {"8", "8", "8"}, 100}, {"Barbell Curl", {"8"}, 100}});
    // The total of both exercises is noted while both records are still held.
    const int stored = session->SavedCaloriesBurned();
    const ExerciseInstancePtr curl = Exercises().GetInstance(session->ExerciseInstanceIDs().back());
    Exercises().RemoveObjectLocally(curl); // Not loaded yet: only its id is known.
    ExerciseLogsWindow& history = Open();
    EXPECT_EQ(history.Rows()->Rows().size(), 1u);
    EXPECT_LT(history.TotalCalories, stored);
    // The window shows the smaller sum of the one row it has, but storing that would lose the
    // calories of the exercise still to come.
    EXPECT_EQ(session->SavedCaloriesBurned(), stored);

    // Removing a row whose record is not held keeps its id.
    history.DeleteExerciseInstanceInLog(curl->UniqueID());
    EXPECT_EQ(session->ExerciseInstanceIDs().size(), 2);
}

TEST_F(ExerciseLogsWindowTest, RemovingRowsAndSessionsLeavesTheRest)
{
    Start();
    const ExerciseLogPtr older = MakeBench("Legs", 3);
    const ExerciseLogPtr newer =
        MakeSession("Push Day", 1, {{"Barbell Bench Press", {"8", "8", "8"}, 100}, {"Barbell Curl", {"8", "8"}, 100}});
    // This is a copy of the ids, needed because the session's own list shrinks with each removal.
    const QStringList ids = newer->ExerciseInstanceIDs();
    ExerciseLogsWindow& history = Open();

    history.OpenRowOptions(ids.front(), nullptr);
    history.OnSelectedDropdownOption(ExerciseLogsWindow::RemoveOption);
    EXPECT_EQ(newer->ExerciseInstanceIDs(), QStringList{ids.back()});
    EXPECT_FALSE(Exercises().GetInstance(ids.front()));
    // Removing a row also stores a new total, so the session does not keep the calories of an
    // exercise that is gone.
    EXPECT_EQ(newer->SavedCaloriesBurned(), ExerciseLogManager::CalculateCalorieBurnedSum(newer.get()));
    // Taking out the last row leaves the session itself in the history, with a text in place of
    // the figure.
    history.DeleteExerciseInstanceInLog(ids.back());
    EXPECT_TRUE(history.NoExercisesShown);
    EXPECT_EQ(history.CaloriesText, "No Calories Burned");
    EXPECT_FALSE(history.CalorieValueShown);

    history.ConfirmDeleteExerciseLog();
    // The second button is the one that agrees to the deletion. The window then moves to the
    // session that is left.
    Answer(2);
    EXPECT_FALSE(Sessions().GetExerciseLog(newer->UniqueID()));
    ASSERT_EQ(history.AllExerciseLogs().size(), 1u);
    EXPECT_EQ(history.CurrentExerciseLog(), older);
    // The id is taken before the deletion, as the session can no longer be asked for it by way of
    // the window afterwards.
    const QString olderInstance = older->ExerciseInstanceIDs().front();
    // This call deletes without asking. With no session left, the window goes back to the message
    // of an empty history.
    history.DeleteExerciseLog();
    EXPECT_FALSE(history.HasLog());
    EXPECT_FALSE(Exercises().GetInstance(olderInstance)) << "A session goes with its performed exercises";
    EXPECT_EQ(Top<Popup>().Title(), "No Exercises Logged");
}

TEST_F(ExerciseLogsWindowTest, WithoutSessionsTheHistorySaysSoOnceAndTheEditsExplainThemselves)
{
    Start();
    // The one session is still running and so stays out of the list: a history can be empty
    // although a record exists.
    MakeBench("Running", 0)->SetExerciseLogActive(true);
    ExerciseLogsWindow& history = Open();
    EXPECT_FALSE(history.HasLog());
    EXPECT_FALSE(history.property("dateEditable").toBool());
    EXPECT_EQ(Top<Popup>().Title(), "No Exercises Logged");
    // The key is saved once the message has been shown, and it keeps the message away at the
    // second opening below.
    EXPECT_TRUE(SaveSystem::GetBool(ExerciseLogsWindow::TutorialKey));
    Answer(1);

    const struct {
        void (ExerciseLogsWindow::*edit)();
        QString message;
    } cases[] = {
        {&ExerciseLogsWindow::EditDate,
         "You can only change vormack dates once you've completed at least one vormack!"},
        {&ExerciseLogsWindow::EditWeight, "You can only enter your weight once you've completed at least one vormack!"},
        {&ExerciseLogsWindow::EditNote, "You can only enter notes once you've completed at least one vormack!"},
        {&ExerciseLogsWindow::EditSelfie, "You can only take a selfie once you've completed at least one vormack!"},
    };
    // The four edits run through one loop as member pointers. Each popup is answered before the
    // next edit, so that Top finds the new message and not the last one.
    for (const auto& c : cases) {
        (history.*c.edit)();
        EXPECT_EQ(Top<Popup>().Title(), "No Vormacks");
        EXPECT_EQ(Top<Popup>().Message(), c.message);
        Answer(1);
    }
    history.EditTotalCalories();
    EXPECT_EQ(&Top<ExerciseLogsWindow>(), &history) << "Nothing to edit, nothing asked";

    Open();
    EXPECT_NO_THROW(Top<ExerciseLogsWindow>()) << "The second time shows no message";
}

TEST_F(ExerciseLogsWindowTest, TheDateMovesTheSessionAndItsExercisesAndOnlyTheNewestWeightIsTheUsers)
{
    Start();
    const ExerciseLogPtr older = MakeBench("Legs", 5);
    const ExerciseLogPtr newer = MakeBench("Push Day", 1);
    User().SetCurrentWeightInLbs(180);
    ExerciseLogsWindow& history = Open();

    history.EditWeight();
    EXPECT_EQ(Top<NumberPopupText>().StartingValue, 180.f) << "No weight yet: the user's";
    EXPECT_EQ(Top<NumberPopupText>().Label(), "Lbs");
    // The newest session is shown, so the weight goes to the session and to the user alike.
    Enter("175.5");
    EXPECT_FLOAT_EQ(newer->CurrentWeight(), 175.5f);
    EXPECT_FLOAT_EQ(User().CurrentWeightInLbs(), 175.5f);

    history.PreviousLog();
    User().SetUsesMetric(true);
    history.EditWeight();
    EXPECT_EQ(Top<NumberPopupText>().Label(), "KG");
    EXPECT_EQ(Top<NumberPopupText>().Min, 10.f);
    // The entry is in kilograms and is stored in pounds: 80 kg are 176.37 lbs.
    Enter("80");
    EXPECT_NEAR(older->CurrentWeight(), 176.37f, 0.01f);
    EXPECT_FLOAT_EQ(User().CurrentWeightInLbs(), 175.5f) << "An older session leaves the user's weight";
    EXPECT_EQ(history.WeightText(), "80 KG");

    // Two days ago is later than the old date of five days ago but still before the newer session
    // of yesterday, so that one stays the newest when the history is opened again.
    const DateTime day = DateTime::Now().CalendarDate().AddDays(-2);
    history.EditDate();
    Top<DateTimePicker>().OnDateSelectedCallback(day);
    StepFrames(2);
    EXPECT_EQ(older->StartExerciseDate().CalendarDate(), day);
    // The performed exercises carry a date of their own, which has to move together with the
    // session's.
    const ExerciseInstancePtr instance = Exercises().GetInstance(older->ExerciseInstanceIDs().front());
    EXPECT_EQ(instance->StartedInstanceDate().CalendarDate(), day);
    EXPECT_EQ(history.CurrentExerciseLog(), older) << "The list keeps its order until opened again";
    EXPECT_EQ(Open().CurrentExerciseLog(), newer);
}

TEST_F(ExerciseLogsWindowTest, NotesAndThePictureBelongToTheShownSession)
{
    Start();
    const ExerciseLogPtr older = MakeBench("Push Day", 3);
    const ExerciseLogPtr newer = MakeBench("Legs", 1);
    ExerciseLogsWindow& history = Open();
    EXPECT_EQ(history.NotesText(), "None yet");
    EXPECT_EQ(history.SelfieText(), "None yet");

    history.PreviousLog();
    history.EditNote();
    NotesPopup& notes = Top<NotesPopup>();
    // The selected id tells the notes popup which session it writes to; the older one is shown, so
    // the newer must stay untouched.
    EXPECT_EQ(Bar().SelectedExLogID, older->UniqueID());
    notes.AddNote();
    EXPECT_TRUE(older->Notes().contains("Empty Note")) << "The note is the shown session's";
    EXPECT_TRUE(newer->Notes().isEmpty());
    // Either state will do, because the changed session may already be on its way to being saved.
    EXPECT_TRUE(older->Dirty() || older->Syncing());
    Bar().Pop();
    StepFrames(2);
    EXPECT_EQ(history.NotesText(), "None yet") << "An empty note is no note";

    // Two notes are stored here, but one holds just the placeholder text, so the count is 1.
    older->SetNotes("▲Sore knees■NOTE■STRING▲Empty Note■NOTE■STRING");
    history.AttemptRefresh();
    EXPECT_EQ(history.NotesText(), "1 note");

    history.EditSelfie();
    SelfieWindow& selfie = Top<SelfieWindow>();
    StepFrames(2);
    EXPECT_TRUE(selfie.IsExerciseMode()) << "The window works on the session, not on a day";
}

TEST_F(ExerciseLogsWindowTest, TheWindowShowsTheSessionAndTheWaysOutOnlyFromAnotherEdition)
{
    // An edition other than the fixture's default is needed for the switch to the diets to appear.
    Start("Zolvi");
    MakeSession("Push Day", 1, {{"Barbell Bench Press", {"8", "8", "8"}, 100}, {"Jogging", {}, 0, 2.5f, 30, 5}});
    Driver& driver = OpenWindow();
    Open();
    // The drawn window is given time to settle before it is searched for texts.
    driver.Settle();
    driver.See("Push Day");
    driver.See("3 Sets --- 8 Reps Each --- Weight: 100 lbs");
    EXPECT_TRUE(driver.Dump().contains("@SwitchToDietsButton"));
    // The button is found by the name of its exercise, which tells the two rows apart.
    driver.Tap("Options for Barbell Bench Press");
    driver.See("Edit Calorie Burned");
    driver.Tap("Edit Calorie Burned");
    driver.Settle();
    EXPECT_NO_THROW(Top<NumberPopupText>());
}

TEST_F(ExerciseLogsWindowTest, TheOwnEditionHidesTheSwitches)
{
    Start();
    Driver& driver = OpenWindow();
    Open();
    // The history is empty, so its first-time message stands on top and must be answered before
    // the window below can be used.
    Answer(1);
    driver.Settle();
    driver.See("No finished vormacks yet");
    EXPECT_FALSE(driver.Dump().contains("@SwitchToDietsButton"));
    driver.Tap("@ChoosePlanButton");
    // Choosing a plan leaves the history, and a single screen remains on the stack.
    EXPECT_EQ(Bar().Stack().size(), 1);
}

} // namespace

namespace {

class ExerciseLogsDescriptionTest : public HistoryFixture {};

TEST_F(ExerciseLogsDescriptionTest, EachRowOpensItsExercisesDescription)
{
    Start();
    // One strength and one cardio exercise, so that both kinds of row are tried.
    MakeSession("Push Day", 1, {{"Barbell Bench Press", {"8", "8", "8"}, 100}, {"Jogging", {}, 0, 2.5f, 30, 5}});
    Driver& driver = OpenWindow();
    ExerciseLogsWindow& history = Open();
    driver.Settle();
    for (const QString& name : {QString("Barbell Bench Press"), QString("Jogging")}) {
        // The row may lie outside the visible part of the list, so it is scrolled into view before
        // the tap.
        driver.ScrollTo("About " + name);
        driver.Tap("About " + name);
        StepFrames(2);
        const ExerciseDescriptionPopup& popup = Top<ExerciseDescriptionPopup>();
        EXPECT_EQ(popup.Title(), name);
        EXPECT_EQ(popup.Description(), Exercises().GetByName(name)->Description());
        Bar().Pop();
        StepFrames(2);
        // The same window must be on top again, ready for the next row's tap.
        EXPECT_EQ(&Top<ExerciseLogsWindow>(), &history);
    }
}

} // namespace
