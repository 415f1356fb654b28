/*
 * Sets up training routines through the picker screen and checks the plans that result. A test
 * pushes the picker, may replace its packed routines with a JSON text, taps a routine and confirms
 * the popup, then reads the new plans and their entries back from the store behind Exercises().
 * The fixture's static helpers hold that path, so the tests differ mainly in the input and in what
 * happens afterwards: a repeat, a restart, damaged text or a failing server. Plans add up in the
 * store within a test, so counts after a second set-up include the first.
 */
#include "vormack/routines/RoutinePicker.h"
#include "base/Files.h"
#include "base/Json.h"
#include "driver/fixtures/VormackSandbox.h"
#include "support/FaultyProxy.h"
#include "support/Stepping.h"
#include "ui/dialogs/Popup.h"
#include "vormack/plans/VormackSelectEditor.h"

#include <QFile>

namespace {

/// Three plans: goals of every kind, an exercise the library lacks, a template without goals, and an empty plan.
const QByteArray ThreePlans = R"({"Routines": [{
    "RoutineName": "Test Programme",
    "RoutineInstructions": "Train on three days.",
    "VormackTemplates": [
        {"VormackName": "Day A", "ExerciseTemplates": [
            {"BaseExerciseName": "Barbell Back Squat", "Increments": 5, "Sets": 5, "Reps": 5, "Weight": 135},
            {"BaseExerciseName": "No Such Exercise", "Increments": 5, "Sets": 3, "Reps": 8, "Weight": 50},
            {"BaseExerciseName": "Push-Up", "Sets": 3, "Reps": 10},
            {"BaseExerciseName": "Plank"},
            {"BaseExerciseName": "Easy Jog", "Minutes": 20}]},
        {"VormackName": "Day B", "ExerciseTemplates": [
            {"BaseExerciseName": "Running", "Distance": 3.1, "Minutes": 30}]},
        {"VormackName": "Rest", "ExerciseTemplates": []}]}]})";

class RoutinePickerTest : public VormackSandbox {
protected:
    // An empty argument leaves the picker with the routines it loaded by itself; any other text
    // replaces them. The reference is to the screen now on top, so it must not be used once that
    // screen has gone.
    static RoutinePicker& OpenRoutines(const QByteArray& routines = {})
    {
        Bar().PushRoutinePicker();
        // The push is given two frames before Top looks for the new screen.
        StepFrames(2);
        if (!routines.isEmpty())
            Top<RoutinePicker>().SetRoutines(routines);
        return Top<RoutinePicker>();
    }
    /// Confirms the routine and runs until its plans are made and its instructions show.
    static void SetUpRoutine(RoutineButton& routine)
    {
        routine.TappedRoutine();
        StepFrames(2);
        // Position 2 confirms; position 1 is the "No" button. The popup must be on top first,
        // hence the two frames after the tap.
        Top<Popup>().ButtonPressed(2);
        // The next popup is the sign that the work is over, so no fixed number of frames is
        // assumed. A failed ASSERT_TRUE leaves only this helper, and the calling test runs on, so
        // a time-out here may be followed by further failures in the caller.
        ASSERT_TRUE(RunUntil([] { return qobject_cast<Popup*>(Bar().CurrentState()); }, 60));
    }
    // Names are not unique: setting up the same routine twice gives two plans called "Day A". The
    // result is therefore a list, and it is empty when no plan matches.
    static std::vector<VormackBlueprintPtr> PlansNamed(const QString& name)
    {
        std::vector<VormackBlueprintPtr> plans;
        for (const VormackBlueprintPtr& plan : Exercises().Vormacks())
            if (plan->Name() == name)
                plans.push_back(plan);
        return plans;
    }
    // Keeps one element for each listed id, in the plan's order. The lookups are pushed unchecked,
    // so a missing record shows up as a null element instead of a shorter list.
    static std::vector<ExerciseBlueprintPtr> Entries(const VormackBlueprint& plan)
    {
        std::vector<ExerciseBlueprintPtr> entries;
        for (const QString& id : plan.ExerciseIDs())
            entries.push_back(Exercises().GetBlueprint(id));
        return entries;
    }
};

TEST_F(RoutinePickerTest, ThePackedRoutinesNameOnlyLibraryExercisesAndEachTemplateHasGoals)
{
    // No text is passed to OpenRoutines below, so this test reads the packed routines themselves
    // and fails when their data is edited badly.
    StartVormack();
    RoutinePicker& picker = OpenRoutines();
    EXPECT_GE(picker.Routines().size(), 8);
    for (const RoutineButton* routine : picker.Routines()) {
        const std::string name = routine->RoutineName().toStdString();
        EXPECT_FALSE(routine->RoutineName().isEmpty());
        EXPECT_GE(routine->RoutineInstructions().size(), 40) << name;
        ASSERT_FALSE(routine->MyVormackTemplates().empty()) << name;
        for (const VormackTemplate& plan : routine->MyVormackTemplates()) {
            EXPECT_FALSE(plan.VormackName.isEmpty()) << name;
            EXPECT_FALSE(plan.ExerciseTemplates.empty()) << name;
            for (const ExerciseTemplate& entry : plan.ExerciseTemplates) {
                const BaseExercisePtr exercise = Exercises().GetByName(entry.BaseExerciseName);
                // Has to be an ASSERT, because the exercise is dereferenced for its category
                // further down.
                ASSERT_TRUE(exercise && exercise->IsLibraryExercise())
                    << name << ": " << entry.BaseExerciseName.toStdString() << " is not in the library";
                // The two flags must differ, which rules out both mixtures and gaps. Reps 5 with
                // no distance or minutes gives true and false and passes; reps with minutes gives
                // true twice and fails; an entry without any goal gives false twice and fails as
                // well.
                const bool strength = entry.Increments > 0 || entry.Reps > 0;
                const bool cardio = entry.Distance > 0 || entry.Minutes > 0;
                EXPECT_TRUE(strength != cardio) << entry.BaseExerciseName.toStdString() << " has goals of one kind";
                EXPECT_EQ(cardio, exercise->Category() == "Cardio") << entry.BaseExerciseName.toStdString();
                // Sets are required of strength entries alone; a cardio entry is measured by
                // distance or minutes.
                if (strength) {
                    EXPECT_GT(entry.Sets, 0) << entry.BaseExerciseName.toStdString();
                }
            }
        }
    }
}

TEST_F(RoutinePickerTest, ConfirmingARoutineBuildsItsPlansInOrderAndShowsItsInstructions)
{
    StartVormack();
    RoutinePicker& picker = OpenRoutines(ThreePlans);
    // The list must hold a routine before front() is called on it.
    ASSERT_EQ(picker.Routines().size(), 1);
    RoutineButton& routine = *picker.Routines().front();
    EXPECT_EQ(routine.Summary(), "3 plans: Day A, Day B, Rest");

    // "No" makes nothing.
    routine.TappedRoutine();
    StepFrames(2);
    EXPECT_EQ(Top<Popup>().Message(), "Would you like to set up this routine?");
    EXPECT_EQ(Top<Popup>().Title(), "Test Programme");
    // Declining leaves the picker and its button in place, which is why the same routine can be
    // tapped again below.
    Top<Popup>().ButtonPressed(1);
    StepFrames(5);
    EXPECT_TRUE(Exercises().Vormacks().empty());

    SetUpRoutine(routine);
    EXPECT_EQ(Top<Popup>().Message(), "Train on three days.");
    EXPECT_EQ(Top<Popup>().Title(), "Test Programme");
    EXPECT_EQ(Top<Popup>().OptionCaptions(), QStringList{"OK"});
    Top<Popup>().ButtonPressed(1);
    StepFrames(2);
    VormackSelectEditor& home = Top<VormackSelectEditor>();
    EXPECT_FALSE(home.IsLoading());
    ASSERT_EQ(home.Rows().size(), 3);

    ASSERT_EQ(PlansNamed("Day A").size(), 1u);
    // The text lists five exercises for this day. "No Such Exercise" is not in the library and
    // "Plank" has no goals, so the first, third and fifth remain, at positions 0, 1 and 2.
    const std::vector<ExerciseBlueprintPtr> dayA = Entries(*PlansNamed("Day A").front());
    ASSERT_EQ(dayA.size(), 3u) << "the missing exercise and the template without goals are left out";
    // Guards the dereferences below, since Entries can hold null elements.
    ASSERT_TRUE(dayA[0] && dayA[1] && dayA[2]);
    EXPECT_EQ(dayA[0]->DisplayName(), "Barbell Back Squat");
    EXPECT_EQ(dayA[0]->MyBaseExerciseID(), Exercises().GetByName("Barbell Back Squat")->UniqueID());
    EXPECT_EQ(std::tuple(dayA[0]->GoalSets(), dayA[0]->GoalReps(), dayA[0]->GoalWeight()), std::tuple(5, 5, 135.f));
    EXPECT_EQ(dayA[1]->DisplayName(), "Push-Up");
    EXPECT_EQ(std::tuple(dayA[1]->GoalSets(), dayA[1]->GoalReps(), dayA[1]->GoalWeight()), std::tuple(3, 10, 45.f))
        << "no weight keeps the default";
    EXPECT_EQ(dayA[2]->DisplayName(), "Easy Jog");
    EXPECT_EQ(dayA[2]->GoalMinutes(), 20);
    EXPECT_EQ(dayA[2]->GoalDistance(), 0);
    // The order index stays at -1 for these entries, so the order checked above comes from the
    // plan's list of ids.
    for (const ExerciseBlueprintPtr& entry : dayA)
        EXPECT_EQ(entry->ExerciseOrderIndex(), -1);

    const std::vector<ExerciseBlueprintPtr> dayB = Entries(*PlansNamed("Day B").front());
    ASSERT_EQ(dayB.size(), 1u);
    // 3.1 has no exact binary form, so the parsed distance is compared with a float tolerance.
    EXPECT_FLOAT_EQ(dayB[0]->GoalDistance(), 3.1f);
    EXPECT_EQ(dayB[0]->GoalMinutes(), 30);
    // A template without exercises still becomes a plan, unlike an exercise without goals, which
    // is dropped.
    EXPECT_TRUE(PlansNamed("Rest").front()->ExerciseIDs().isEmpty());

    // Twice is two sets of plans.
    Bar().PushRoutinePicker();
    StepFrames(2);
    // This is a newly pushed picker, so the text has to be handed over again.
    Top<RoutinePicker>().SetRoutines(ThreePlans);
    SetUpRoutine(*Top<RoutinePicker>().Routines().front());
    // Three plans from the first set-up and three from the second; the equal names neither merge
    // nor replace anything.
    EXPECT_EQ(Exercises().Vormacks().size(), 6u);
}

TEST_F(RoutinePickerTest, PlansMadeOfflineAndTheirEntriesSurviveARestart)
{
    StartVormack();
    SetUpRoutine(*OpenRoutines(ThreePlans).Routines().front());
    // The id is kept as text because it is what finds the plan again after the relaunch, when the
    // records are loaded anew.
    const QString id = PlansNamed("Day A").front()->UniqueID();

    RelaunchVormack(false);
    const VormackBlueprintPtr plan = Exercises().GetVormack(id);
    ASSERT_TRUE(plan);
    const std::vector<ExerciseBlueprintPtr> entries = Entries(*plan);
    ASSERT_EQ(entries.size(), 3u);
    for (const ExerciseBlueprintPtr& entry : entries)
        ASSERT_TRUE(entry) << "every listed entry has its record";
    // Position 1 is "Push-Up", whose 10 repetitions must come back from storage.
    EXPECT_EQ(entries[1]->GoalReps(), 10);
    EXPECT_EQ(Exercises().Vormacks().size(), 3u);
}

TEST_F(RoutinePickerTest, ADamagedRoutinesFileGivesWhatCanBeRead)
{
    StartVormack();
    RoutinePicker& picker = OpenRoutines();
    // The expected plans are the templates of the first routine, so they are compared only when a
    // routine is expected.
    struct Case {
        const char* text;
        qsizetype routines;
        size_t plans;
    };
    // Text that is not JSON, or a "Routines" value that is no list, gives no routine. Damage
    // deeper down costs only the damaged value: a name of 7 reads as empty, a missing name
    // likewise, and the template around a bad "ExerciseTemplates" or "Sets" value is still
    // counted.
    for (const Case& test : {
             Case{"not json", 0, 0},
             Case{R"({"Routines": 5})", 0, 0},
             Case{R"({"Routines": [{"RoutineName": 7, "VormackTemplates": [{"ExerciseTemplates": 1}]}]})", 1, 1},
             Case{R"({"Routines": [{"VormackTemplates": [{"ExerciseTemplates": [{"Sets": "x"}]}]}]})", 1, 1},
         }) {
        // One picker serves all the cases, so this also shows that a new text replaces the old
        // list: the first case must bring the packed routines down to 0.
        picker.SetRoutines(test.text);
        ASSERT_EQ(picker.Routines().size(), test.routines) << test.text;
        // Without this, front() would be called on an empty list.
        if (test.routines == 0)
            continue;
        const RoutineButton& routine = *picker.Routines().front();
        EXPECT_EQ(routine.RoutineName(), "") << test.text;
        ASSERT_EQ(routine.MyVormackTemplates().size(), test.plans) << test.text;
        for (const ExerciseTemplate& entry : routine.MyVormackTemplates().front().ExerciseTemplates)
            EXPECT_EQ(entry.Sets, 0) << "a value of the wrong type reads as none";
    }
}

/// Online, through a proxy that can keep the server from answering.
class OnlineRoutinePickerTest : public RoutinePickerTest {
protected:
    void SetUp() override
    {
        // The address has to be set before the start, so that the program talks to the proxy from
        // its first request. Starting is done here, so tests of this fixture don't start the
        // program themselves.
        m_serverUrl = m_proxy.Url();
        StartVormackOnline();
    }
    FaultyProxy m_proxy;
};

TEST_F(OnlineRoutinePickerTest, PlansAreRegisteredAndAFailingBackendEndsTheWaitWithThePlansKept)
{
    RoutineButton& routine = *OpenRoutines(ThreePlans).Routines().front();
    SetUpRoutine(routine);
    for (const VormackBlueprintPtr& plan : Exercises().Vormacks()) {
        EXPECT_TRUE(plan->Registered()) << plan->Name().toStdString();
        for (const ExerciseBlueprintPtr& entry : Entries(*plan))
            EXPECT_TRUE(entry && entry->Registered());
    }
    // Closes the instructions, so that the second round opens its picker without that popup in
    // front.
    Top<Popup>().ButtonPressed(1);

    // From here on the matching POST requests end in a server error, so the second set of plans
    // cannot be registered.
    m_proxy.Spoil(FaultyProxy::ServerError, "POST", "classes/");
    RoutineButton& again = *OpenRoutines(ThreePlans).Routines().front();
    // The wait inside this helper is part of the test: the instructions must still appear although
    // registering fails.
    SetUpRoutine(again);
    EXPECT_EQ(Exercises().Vormacks().size(), 6u);
    // Goes over all six plans, the three registered ones and the three made during the failure.
    // The files on disk show that the failed ones were kept beyond memory.
    for (const VormackBlueprintPtr& plan : Exercises().Vormacks()) {
        EXPECT_TRUE(QFile::exists(plan->SavePath()));
        for (const ExerciseBlueprintPtr& entry : Entries(*plan))
            EXPECT_TRUE(entry && QFile::exists(entry->SavePath()));
    }
    m_proxy.Heal();
}

} // namespace
