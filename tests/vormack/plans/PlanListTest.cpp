/*
 * Checks the list of plans: what its rows show, how they are sorted, and what starting, editing,
 * deleting and creating a plan do. Plans are stored directly, so Home must then return to the list
 * and refresh it before its rows can be read. Dialogs are answered by button number, and the list
 * is fetched again with Top after each answer, because uncovering it rebuilds the rows.
 */
#include "ui/layout/DisplayDateTime.h"
#include "vormack/plans/PlansSandbox.h"

namespace {

class PlanListTest : public PlansSandbox {};

TEST_F(PlanListTest, WithoutPlansTheEmptyStateShowsAndANewPlanByNameOpensTheEditorAndSurvivesARestart)
{
    StartVormack();
    VormackSelectEditor& home = Home();
    EXPECT_TRUE(home.NoVormackMessage());
    EXPECT_TRUE(home.Rows().isEmpty());
    EXPECT_FALSE(home.EditionSwitches()) << "The edition's own app offers no way out";

    // A cancelled name makes nothing.
    home.AddVormack();
    StepFrames(2);
    Top<StringPopup>().Cancel();
    StepFrames(2);
    EXPECT_TRUE(Exercises().Vormacks().empty());

    home.AddVormack();
    StepFrames(2);
    EXPECT_EQ(Top<StringPopup>().Message(), "Enter Vormack Name");
    EXPECT_EQ(Top<StringPopup>().Title(), "Vormack Name");
    Top<StringPopup>().SetText("Push Day");
    // Button 1 accepts the name here, whereas in the questions about starting and deleting it
    // means no.
    Answer(1);
    ASSERT_EQ(Exercises().Vormacks().size(), 1u);
    const VormackBlueprintPtr plan = Exercises().Vormacks().front();
    EXPECT_EQ(plan->Name(), "Push Day");
    EXPECT_TRUE(plan->ExerciseIDs().isEmpty());
    EXPECT_EQ(LocalUser::Instance->CurrentVormack, plan);
    // Editor searches the whole stack, since the picker covers the editor of a new plan.
    EXPECT_EQ(Editor().MyVormack, plan);
    EXPECT_TRUE(qobject_cast<ExercisePickerWindow*>(Bar().CurrentState())) << "A new plan opens the picker";

    // Made offline, the plan is on disk at once.
    const QString id = plan->UniqueID();
    RelaunchVormack(false);
    ASSERT_TRUE(Exercises().GetVormack(id));
    EXPECT_EQ(Exercises().GetVormack(id)->Name(), "Push Day");
    // Home is not needed after a restart: the list is on top and was built with the stored plan
    // present.
    EXPECT_FALSE(Top<VormackSelectEditor>().NoVormackMessage());
}

TEST_F(PlanListTest, AnEmptyNameIsAPlanToo)
{
    StartVormack();
    // Skips the name prompt. An empty name still makes a plan, while a cancelled prompt makes
    // none.
    Home().CreateVormack("");
    StepFrames(3);
    ASSERT_EQ(Exercises().Vormacks().size(), 1u);
    EXPECT_EQ(Exercises().Vormacks().front()->Name(), "");
    EXPECT_EQ(Editor().MyVormack, Exercises().Vormacks().front());
}

TEST_F(PlanListTest, RowsGoInTheLanguagesOrderWithTheLatestSessionAndADimmedPlayIconWhenEmpty)
{
    StartVormack();
    const VormackBlueprintPtr arms = StorePlan("Arms", {"Barbell Curl"});
    // The small letter is deliberate: by character code the order would be Arms, Legs, abs, but
    // the list must give abs, Arms, Legs.
    const VormackBlueprintPtr abs = StorePlan("abs");
    StorePlan("Legs", {"Barbell Back Squat", "Romanian Deadlift"});
    const DateTime earlier(2026, 3, 2, 9, 0, 0);
    const DateTime later(2026, 3, 7, 18, 30, 0);
    // The later session is added first, so a row that simply took the last one added would show 2
    // March instead of 7 March.
    StoreSession(*arms, later);
    StoreSession(*arms, earlier);

    VormackSelectEditor& home = Home();
    ASSERT_EQ(home.Rows().size(), 3);
    EXPECT_FALSE(home.NoVormackMessage());
    EXPECT_EQ(home.Rows()[0]->DisplayName(), "abs") << "Not the ordinal order, which puts capitals first";
    EXPECT_EQ(home.Rows()[1]->DisplayName(), "Arms");
    EXPECT_EQ(home.Rows()[2]->DisplayName(), "Legs");

    EXPECT_EQ(home.Rows()[0]->DisplayDate(), "Last Done: --/--/----");
    EXPECT_EQ(home.Rows()[1]->DisplayDate(), "Last Done: " + DisplayDateTime::DateToCalendarFormat(later, true, true));
    EXPECT_TRUE(home.Rows()[1]->DisplayDate().contains("2026"));
    // The play icon depends on the plan's entries, not on its sessions: abs has no entries and is
    // dimmed, Arms has one and is fully opaque.
    EXPECT_DOUBLE_EQ(home.Rows()[0]->PlayAlpha(), VormackSelectionButton::DimmedPlayAlpha);
    EXPECT_DOUBLE_EQ(home.Rows()[1]->PlayAlpha(), 1);

    home.Rows()[0]->TapVormack();
    StepFrames(2);
    EXPECT_EQ(Top<Popup>().Title(), "No Exercises");
    EXPECT_EQ(Top<Popup>().Message(), "Sorry, you need to set up abs with at least 1 Exercise before you can start.");
}

TEST_F(PlanListTest, ARowRestoresItsPlansExercisesAndStartsOnlyOnYes)
{
    StartVormack();
    const VormackBlueprintPtr legs = StorePlan("Legs", {"Barbell Back Squat", "Romanian Deadlift"});
    const VormackBlueprintPtr other = StorePlan("Other", {"Barbell Curl"});
    legs->Exercises.clear(); // as the plan reads after a restart, before its entries are looked up
    // Makes another plan the current one, so that it shows whether an answer changed it.
    LocalUser::Instance->CurrentVormack = other;

    VormackSelectEditor& home = Home();
    // Refreshing the list filled the entries in again from the plan's IDs, which clearing the
    // vector had left alone.
    EXPECT_EQ(legs->Exercises.size(), 2u);
    VormackSelectionButton* row = home.Rows()[0];
    row->TapVormack();
    StepFrames(2);
    EXPECT_EQ(Top<Popup>().Message(), "Do you want to begin exercising with Legs?");
    EXPECT_EQ(Top<Popup>().Title(), "Legs");
    Answer(1);
    EXPECT_EQ(LocalUser::Instance->CurrentVormack, other) << "No does nothing";

    // The list was uncovered, and so rebuilt.
    Top<VormackSelectEditor>().Rows()[0]->TapVormack();
    StepFrames(2);
    // Button 2 is yes: only now does the plan become the current one and the session screen open.
    Answer(2);
    EXPECT_EQ(LocalUser::Instance->CurrentVormack, legs);
    EXPECT_STREQ(Bar().CurrentState()->metaObject()->className(), "VormackGrid");
}

TEST_F(PlanListTest, DeletingAPlanTakesItsEntriesButLeavesItsSessions)
{
    StartVormack();
    const VormackBlueprintPtr legs = StorePlan("Legs", {"Barbell Back Squat", "Romanian Deadlift"});
    StorePlan("Arms", {"Barbell Curl"});
    const ExerciseLogPtr session = StoreSession(*legs, DateTime(2026, 3, 2, 9, 0, 0));
    // Copied before the deletion, to look the entries up in the store afterwards.
    const QStringList entries = legs->ExerciseIDs();
    ASSERT_EQ(entries.size(), 2);

    VormackSelectEditor& home = Home();
    // Legs was stored first but sorts after Arms, so it is row 1. The check guards against
    // deleting the wrong plan.
    ASSERT_EQ(home.Rows()[1]->DisplayName(), "Legs");
    home.Rows()[1]->Delete();
    StepFrames(2);
    EXPECT_EQ(Top<Popup>().Message(), "Delete Legs?");
    EXPECT_EQ(Top<Popup>().Title(), "Delete Vormack");
    Answer(1);
    // Button 1 declined, so the plan must still be there.
    EXPECT_TRUE(Exercises().GetVormack(legs->UniqueID()));

    Top<VormackSelectEditor>().Rows()[1]->Delete();
    StepFrames(2);
    Answer(2);
    EXPECT_FALSE(Exercises().GetVormack(legs->UniqueID()));
    EXPECT_FALSE(Has(entries[0]));
    EXPECT_FALSE(Has(entries[1]));
    EXPECT_TRUE(Sessions().GetObject(session->UniqueID())) << "The sessions of a deleted plan stay";
    ASSERT_EQ(Top<VormackSelectEditor>().Rows().size(), 1);
    EXPECT_EQ(Top<VormackSelectEditor>().Rows()[0]->DisplayName(), "Arms");
}

TEST_F(PlanListTest, TheEditButtonOpensTheEditorOnItsPlanAndTheListShowsChangesWhenUncovered)
{
    StartVormack();
    StorePlan("Legs", {"Barbell Back Squat"});
    const VormackBlueprintPtr arms = StorePlan("Arms", {"Barbell Curl"});
    // Row 0 is Arms, which sorts before Legs although it was stored second.
    Home().Rows()[0]->EditVormack();
    StepFrames(3);
    VormackChangeEditor& editor = Top<VormackChangeEditor>();
    EXPECT_EQ(editor.MyVormack, arms);
    editor.ChangeName();
    StepFrames(2);
    EXPECT_EQ(Top<StringPopup>().Title(), "Vormack Name");
    EXPECT_EQ(Top<StringPopup>().Text(), "Arms");
    Top<StringPopup>().SetText("Zeta Arms");
    Answer(1);
    // The new name lives in the editor until SaveChanges passes it on to the plan.
    EXPECT_EQ(editor.VormackNameText(), "Zeta Arms");
    EXPECT_EQ(arms->Name(), "Arms") << "Stored only by saving";
    editor.SaveChanges();
    StepFrames(3);
    EXPECT_EQ(Top<Popup>().Message(), "Your vormack has been saved!");
    EXPECT_EQ(Top<Popup>().Title(), "Zeta Arms");
    Answer(1);
    VormackSelectEditor& home = Top<VormackSelectEditor>();
    ASSERT_EQ(home.Rows().size(), 2);
    // The new name sorts after Legs, so the plan has moved from row 0 to row 1.
    EXPECT_EQ(home.Rows()[1]->DisplayName(), "Zeta Arms");
}

TEST_F(PlanListTest, OpenedFromADietEditionTheWaysBackShow)
{
    StartFromDiet();
    VormackSelectEditor& home = Home();
    EXPECT_TRUE(home.EditionSwitches());
    home.SwitchToDiets();
    // The change of scene takes time, so the condition is polled. The instance is tested first
    // because it may still be null while the toolbar is not there yet.
    EXPECT_TRUE(RunUntil([] { return Toolbar::Instance && Toolbar::Instance->CurrentState(); }, 30));
}

TEST_F(PlanListTest, ThePlanListDrawsItsRowsAndItsEmptyState)
{
    Driver& window = OpenVormack();
    window.See("No Vormacks yet");
    StorePlan("Legs", {"Barbell Back Squat"});
    // The plan was stored while the list was already on top, so the list has to be refreshed
    // before the row can be drawn.
    Home();
    StepFrames(3);
    window.See("Legs");
    window.See("Last Done: --/--/----");
    window.Tap("@VormackRow0");
    window.See("Do you want to begin exercising with Legs?");
}

} // namespace
