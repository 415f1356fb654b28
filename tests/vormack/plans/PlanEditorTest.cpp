/*
 * Checks how the plan editor orders, adds, removes and saves a plan's entries, and when it may be
 * left. Each test starts the scene, stores plans, opens one with Edit and steps some frames before
 * it looks at the result. Moving a row changes only the order indexes, not the positions in
 * plan->Exercises, so Names gives the order on screen and Indexes the place held by each stored
 * entry. Most tests call the editor's methods directly, while the ones with a Driver also go
 * through the window.
 */
#include "vormack/plans/PlansSandbox.h"

#include <QFile>
#include <QQuickItem>
#include <QtTest/qtestmouse.h>

namespace {

class PlanEditorTest : public PlansSandbox {
protected:
    // StorePlan numbers entries by list position, so a plan of these starts with indexes 0, 1, 2,
    // and a restored order must read the same.
    static const inline QStringList Three = {"Barbell Back Squat", "Romanian Deadlift", "Barbell Curl"};

    /// Presses on a row and lets go after that many frames.
    static void Press(VormackChangeEditor& editor, int row, int frames)
    {
        // The pointer never moves between press and release, so the frame count alone decides the
        // outcome: a few frames make a tap, HoldFrames or more make a hold.
        editor.PointerPressed(row, 400);
        StepFrames(frames);
        editor.PointerReleased();
        StepFrames(3);
    }
};

TEST_F(PlanEditorTest, ANewPlanOpensThePickerOnceAndCannotBeSavedOrLeftEmptyWhenItIsTheOnlyOne)
{
    StartVormack();
    const VormackBlueprintPtr plan = StorePlan("Fresh");
    // Edit finds the editor by searching the stack, which matters here because the picker already
    // lies on top of it.
    VormackChangeEditor& editor = Edit(plan);
    EXPECT_TRUE(editor.AlreadyPushedExerciseSelect());
    EXPECT_STREQ(Bar().CurrentState()->metaObject()->className(), "ExercisePickerWindow");
    Bar().Pop();
    StepFrames(3);
    // Uncovered and still empty, it does not open the picker again.
    const QObject* top = Bar().CurrentState();
    editor.Refresh();
    StepFrames(2);
    EXPECT_EQ(Bar().CurrentState(), top);

    editor.SaveChanges();
    StepFrames(2);
    EXPECT_EQ(Top<Popup>().Title(), "Save Vormack");
    EXPECT_EQ(Top<Popup>().Message(),
              "Sorry, but you'll need to add at least one Exercise before you can save your Vormack!");
    Answer(1);

    editor.BackToSelection();
    StepFrames(2);
    EXPECT_EQ(Top<Popup>().Title(), "Add Exercises");
    Answer(1);
    // Comparing addresses shows it is the same editor, not a new one opened on the same plan.
    EXPECT_EQ(&Top<VormackChangeEditor>(), &editor) << "The editor stays";

    // With a second plan the empty one may be left.
    StorePlan("Other", {"Barbell Curl"});
    editor.BackToSelection();
    StepFrames(3);
    Top<VormackSelectEditor>();
}

TEST_F(PlanEditorTest, TheBackKeyLeavesTheOnlyEmptyPlanOnceTheUserWasTold)
{
    StartVormack();
    Edit(StorePlan("Fresh"));
    // Takes the picker off, so that the back key reaches the editor itself.
    Bar().Pop();
    StepFrames(3);
    Bar().BackPressed();
    StepFrames(2);
    EXPECT_EQ(Top<Popup>().Title(), "Add Exercises");
    Answer(1);
    Top<VormackChangeEditor>();
    // The first press only brought up the message. The second one leaves although the plan is
    // still empty and still the only one, unlike BackToSelection in the test above.
    Bar().BackPressed();
    StepFrames(3);
    Top<VormackSelectEditor>();
}

TEST_F(PlanEditorTest, UnplacedEntriesAreNumberedInPlanOrderAndOnlyChangedOnesAreWritten)
{
    StartVormack();
    const VormackBlueprintPtr plan = StorePlan("Legs", Three);
    // -1 marks an entry without a place, as NewEntry gives it to entries in no plan. The middle
    // entry keeps 1, which is already right, so numbering must change the outer two only.
    plan->Exercises[0]->SetExerciseOrderIndex(-1);
    plan->Exercises[2]->SetExerciseOrderIndex(-1);
    // Lets the writes of the setup finish before the files are removed, since a late one would
    // bring a file back and look like a write by the editor.
    Settle();
    const QString untouched = plan->Exercises[1]->SavePath();
    const QString changed = plan->Exercises[2]->SavePath();
    // With both files gone, a file that exists after the editor has opened can only have been
    // written since, so existence tells which entries were saved.
    ASSERT_TRUE(QFile::remove(untouched));
    ASSERT_TRUE(QFile::remove(changed));

    VormackChangeEditor& editor = Edit(plan);
    Settle();
    EXPECT_EQ(Indexes(plan->Exercises), QList<int>({0, 1, 2}));
    EXPECT_EQ(Names(editor), Three);
    EXPECT_FALSE(editor.AlreadyPushedExerciseSelect());
    EXPECT_TRUE(QFile::exists(changed));
    EXPECT_FALSE(QFile::exists(untouched)) << "An entry whose place is right is not written";
    EXPECT_FALSE(editor.Rows()[0]->Icon().isEmpty());
    EXPECT_TRUE(editor.Rows()[0]->Divider());
    // Dividers stand between rows, so the last of the three has none.
    EXPECT_FALSE(editor.Rows()[2]->Divider());
}

TEST_F(PlanEditorTest, ATapOffersTheStartOrTheEnd)
{
    StartVormack();
    const VormackBlueprintPtr plan = StorePlan("Legs", Three);
    VormackChangeEditor& editor = Edit(plan);

    // Two frames are too short for a hold, so this counts as a tap and opens the dialog.
    Press(editor, 2, 2);
    EXPECT_EQ(Top<Popup>().Title(), "Move Exercise");
    EXPECT_EQ(Top<Popup>().Message(), "Would you like to move this Exercise to the start or end of this Vormack?");
    Answer(1);
    EXPECT_EQ(Names(editor), Three) << "Cancel changes nothing";

    Press(editor, 2, 2);
    // In this dialog button 1 cancels, 2 sends the row to the end and 3 to the start.
    Answer(3);
    EXPECT_EQ(Names(editor), QStringList({"Barbell Curl", "Barbell Back Squat", "Romanian Deadlift"}));
    // The curl is still element 2 of the vector; its index went from 2 to 0.
    EXPECT_EQ(plan->Exercises[2]->ExerciseOrderIndex(), 0) << "The order is stored at once";

    // The curl is row 0 by now, so sending it to the end restores the first order.
    Press(editor, 0, 2);
    Answer(2);
    EXPECT_EQ(Names(editor), Three);

    // A press that the list takes to scroll is no tap.
    editor.PointerPressed(1, 400);
    StepFrames(2);
    editor.PointerCancelled();
    StepFrames(3);
    EXPECT_EQ(&Top<VormackChangeEditor>(), &editor);
}

TEST_F(PlanEditorTest, AHeldRowIsDraggedOnePlacePerStepAcrossRebuildsAndSnapsBackAtTheTop)
{
    StartVormack();
    const VormackBlueprintPtr plan = StorePlan("Legs", Three);
    VormackChangeEditor& editor = Edit(plan);
    const qreal step = VormackChangeEditor::HoldStep;

    editor.PointerPressed(2, 400);
    // Stops two frames short of the hold. The five frames that follow bring the total to
    // HoldFrames + 3, just past it.
    StepFrames(VormackExerciseButton::HoldFrames - 2);
    EXPECT_FALSE(editor.IsHolding()) << "Not before the hold is long enough";
    StepFrames(5);
    ASSERT_TRUE(editor.Rows()[2]->UserHolding());

    // A smaller coordinate is further up, and HoldOffset counts upwards as positive. Half a step
    // shifts the row without changing its place.
    editor.PointerMoved(400 - step / 2);
    StepFrames(2);
    EXPECT_DOUBLE_EQ(editor.Rows()[2]->HoldOffset(), step / 2);
    EXPECT_EQ(Names(editor), Three);

    // One unit beyond a full step swaps the row with the one above. The offset then reads 0, not
    // 1, so the next step is measured from where the pointer is now.
    editor.PointerMoved(400 - step - 1);
    StepFrames(2);
    EXPECT_EQ(Names(editor), QStringList({"Barbell Back Squat", "Barbell Curl", "Romanian Deadlift"}));
    ASSERT_TRUE(editor.Rows()[1]->UserHolding()) << "The rebuilt row carries the drag on";
    EXPECT_DOUBLE_EQ(editor.Rows()[1]->HoldOffset(), 0);

    // Since measuring restarted at 400 - step - 1, this is again step + 1 further up and gives
    // exactly one more swap.
    editor.PointerMoved(400 - 2 * step - 2);
    StepFrames(2);
    EXPECT_EQ(Names(editor)[0], "Barbell Curl");
    editor.PointerMoved(400 - 3 * step - 3);
    StepFrames(2);
    EXPECT_EQ(Names(editor)[0], "Barbell Curl") << "Above the first place it only snaps back";
    ASSERT_TRUE(editor.Rows()[0]->UserHolding());
    EXPECT_DOUBLE_EQ(editor.Rows()[0]->HoldOffset(), 0);

    // The snap back also restarted the measuring, at 400 - 3 * step - 3. Coming down to 400 - 2 *
    // step covers step + 3, enough for one place.
    editor.PointerMoved(400 - 2 * step);
    StepFrames(2);
    EXPECT_EQ(Names(editor)[1], "Barbell Curl") << "And down again";

    editor.PointerReleased();
    StepFrames(3);
    EXPECT_FALSE(editor.IsHolding());
    EXPECT_EQ(editor.NewHoldIndex, -1);
    EXPECT_EQ(&Top<VormackChangeEditor>(), &editor) << "The end of a drag is no tap";
    // In stored order: the squat kept 0, the deadlift was pushed to 2 and the curl ended at 1.
    EXPECT_EQ(Indexes(plan->Exercises), QList<int>({0, 2, 1}));
}

TEST_F(PlanEditorTest, ARemovedExerciseStaysWhenTheEditorIsLeftAndGoesWhenItIsSaved)
{
    StartVormack();
    StorePlan("Other", {"Barbell Curl"});
    const VormackBlueprintPtr plan = StorePlan("Legs", Three);
    // Held here so that its index and ID can still be read once the plan has dropped it.
    const ExerciseBlueprintPtr removed = plan->Exercises[1];

    VormackChangeEditor& left = Edit(plan);
    left.Rows()[1]->Delete();
    StepFrames(2);
    EXPECT_EQ(Names(left), QStringList({"Barbell Back Squat", "Barbell Curl"}));
    EXPECT_EQ(removed->ExerciseOrderIndex(), 1) << "Nothing of it changes before saving";
    left.BackToSelection();
    StepFrames(3);
    Top<VormackSelectEditor>();
    EXPECT_EQ(plan->ExerciseIDs().size(), 3);
    EXPECT_EQ(Indexes(plan->Exercises), QList<int>({0, 1, 2})) << "The order goes back";

    VormackChangeEditor& saved = Edit(plan);
    saved.Rows()[1]->Delete();
    StepFrames(2);
    saved.SaveChanges();
    StepFrames(3);
    // The dialog shown after saving lies over the list and must be answered before the list is on
    // top.
    Answer(1);
    Top<VormackSelectEditor>();
    EXPECT_EQ(plan->ExerciseIDs().size(), 2);
    EXPECT_FALSE(plan->ExerciseIDs().contains(removed->UniqueID()));
    EXPECT_FALSE(Has(removed->UniqueID()));
    // The gap is closed: the curl moves from 2 to 1.
    EXPECT_EQ(Indexes(plan->Exercises), QList<int>({0, 1}));
}

TEST_F(PlanEditorTest, AddedExercisesAreDeletedWhenTheEditorIsLeftAndKeptWhenItIsSaved)
{
    StartVormack();
    const VormackBlueprintPtr plan = StorePlan("Legs", Three);
    VormackChangeEditor& editor = Edit(plan);
    // Puts the curl first, so the indexes become 1, 2, 0. Without this change the check for
    // restored places would pass even if nothing were restored.
    editor.SendToStartOrEnd(2, true);
    // NewEntry adds the entry to the store at once with index -1, before any plan refers to it.
    // That is why leaving the editor has to delete it again.
    const ExerciseBlueprintPtr first = NewEntry("Deadlift");
    const ExerciseBlueprintPtr second = NewEntry("Pull-Up");
    editor.AddToCurrentExercises(first);
    editor.AddToCurrentExercises(second);
    editor.Refresh();
    // The old entries hold 0 to 2, so the added ones continue with 3 and 4 in the order they came.
    EXPECT_EQ(first->ExerciseOrderIndex(), 3);
    EXPECT_EQ(second->ExerciseOrderIndex(), 4);
    EXPECT_EQ(Names(editor).size(), 5);
    editor.BackToSelection();
    StepFrames(3);
    EXPECT_FALSE(Has(first->UniqueID()));
    EXPECT_FALSE(Has(second->UniqueID()));
    EXPECT_EQ(Indexes(plan->Exercises), QList<int>({0, 1, 2})) << "Every old place comes back";

    VormackChangeEditor& again = Edit(plan);
    const ExerciseBlueprintPtr kept = NewEntry("Deadlift");
    again.AddToCurrentExercises(kept);
    again.SetNewName("Legs and Back");
    again.SaveChanges();
    StepFrames(3);
    Answer(1);
    EXPECT_EQ(plan->Name(), "Legs and Back");
    EXPECT_EQ(plan->ExerciseIDs().size(), 4);
    EXPECT_EQ(plan->ExerciseIDs().last(), kept->UniqueID());
    EXPECT_EQ(plan->Exercises.size(), 4u);

    // Saved offline, the plan and its new entry are there after a restart.
    RelaunchVormack(false);
    // The old pointer keeps its values whatever was stored, so the plan is looked up again by its
    // ID.
    const VormackBlueprintPtr reread = Exercises().GetVormack(plan->UniqueID());
    ASSERT_TRUE(reread);
    EXPECT_EQ(reread->Name(), "Legs and Back");
    EXPECT_TRUE(Has(kept->UniqueID()));
}

TEST_F(PlanEditorTest, AnEmptySlotIsSkippedAndAnEntryWithoutItsExerciseShowsBare)
{
    StartVormack();
    const VormackBlueprintPtr plan = StorePlan("Legs", {"Barbell Back Squat", "Barbell Curl"});
    plan->Exercises[1]->SetMyBaseExerciseID("no-such-exercise");
    // Puts an empty ID between the two real ones. Restoring then gives three slots with a null in
    // the middle, which the two assertions below confirm before the editor is opened.
    plan->SetExerciseIDs({plan->ExerciseIDs()[0], QString(), plan->ExerciseIDs()[1]});
    plan->RestoreExerciseBlueprints();
    ASSERT_EQ(plan->Exercises.size(), 3u);
    ASSERT_FALSE(plan->Exercises[1]);

    VormackChangeEditor& editor = Edit(plan);
    // Rows and slots no longer share numbers here: row 1 shows slot 2, the curl whose base
    // exercise ID matches nothing.
    ASSERT_EQ(editor.Rows().size(), 2);
    EXPECT_EQ(editor.Rows()[0]->Text(), "Barbell Back Squat");
    EXPECT_TRUE(editor.Rows()[1]->Text().isEmpty());
    EXPECT_TRUE(editor.Rows()[1]->Icon().isEmpty());
    editor.Rows()[1]->ShowDescription(); // nothing to describe, and no crash
    StepFrames(2);
    EXPECT_EQ(&Top<VormackChangeEditor>(), &editor);
}

TEST_F(PlanEditorTest, TheEditorDrawsItsRowsAndTheBackKeyLeavesWithoutSaving)
{
    Driver& window = OpenVormack();
    StorePlan("Other", {"Barbell Curl"});
    const VormackBlueprintPtr plan = StorePlan("Legs", Three);
    Edit(plan);
    StepFrames(3);
    window.See("Legs");
    window.See("Romanian Deadlift");
    window.Tap("@RemoveButton0");
    StepFrames(2);
    EXPECT_EQ(Names(Top<VormackChangeEditor>()).size(), 2);
    Bar().BackPressed();
    StepFrames(3);
    Top<VormackSelectEditor>();
    // The tap took the row away in the editor only; the plan keeps all three IDs because nothing
    // was saved.
    EXPECT_EQ(plan->ExerciseIDs().size(), 3);
}

} // namespace

namespace {

TEST_F(PlanEditorTest, AFingerHeldOnARowDragsItUpInTheWindow)
{
    Driver& window = OpenVormack();
    const VormackBlueprintPtr plan = StorePlan("Legs", Three);
    VormackChangeEditor& editor = Edit(plan);
    StepFrames(3);
    const QQuickItem* row = window.Reach("@InfoButton2");
    // The info button serves as an anchor. One button width left of its edge and halfway down is a
    // point on the row but outside the button, so the press starts a hold.
    const QPoint start = row->mapToScene(QPointF(-row->width(), row->height() / 2)).toPoint();
    QTest::mousePress(&window.Window(), Qt::LeftButton, {}, start);
    StepFrames(VormackExerciseButton::HoldFrames + 5);
    ASSERT_TRUE(editor.IsHolding());
    // Eight moves of a sixth of a step make one and a third steps: enough for one swap, too little
    // for a second.
    for (int step = 1; step <= 8; ++step) {
        QTest::mouseMove(&window.Window(), start - QPoint(0, step * int(VormackChangeEditor::HoldStep) / 6));
        StepFrames(2);
    }
    // Lets go at the point of the last move, so the release adds no movement of its own.
    QTest::mouseRelease(&window.Window(), Qt::LeftButton, {},
                        start - QPoint(0, 8 * int(VormackChangeEditor::HoldStep) / 6));
    StepFrames(3);
    EXPECT_FALSE(editor.IsHolding());
    EXPECT_EQ(Names(editor), QStringList({"Barbell Back Squat", "Barbell Curl", "Romanian Deadlift"}));
    EXPECT_EQ(&Top<VormackChangeEditor>(), &editor);
}

} // namespace
