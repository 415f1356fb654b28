/*
 * Exercises the list of a user's own exercises: which cards it shows, in what order and units, and
 * what editing, copying, deleting and adding do to the records behind them. Most tests put records
 * in the database first and open the editor afterwards, then act through a card, answer the dialog
 * on top and compare the cards with the shared record pointers. Dialogs open and close over
 * frames, so StepFrames stands between an action and the next look at the top of the stack.
 * Copying and deleting run on for a while, and IsLoading tells when they are done.
 */
#include "vormack/custom/CustomFixture.h"

namespace {

class CustomExerciseEditorTest : public CustomFixture {};

TEST_F(CustomExerciseEditorTest, WithoutExercisesOneEmptyCardShowsAndItsButtonsDoNothing)
{
    StartVormack();
    // A deleted record stays in the database but gets no card, so the placeholder card is shown
    // instead.
    AddCustom("Gone")->SetIsDeleted(true);
    CustomExerciseEditor& editor = OpenEditor();
    ASSERT_EQ(editor.Cards().size(), 1);
    CustomExerciseCard& empty = *editor.Cards().front();
    EXPECT_FALSE(empty.HasExercise());
    EXPECT_TRUE(empty.Goals().isEmpty());
    EXPECT_EQ(empty.Type(), int(ExerciseType::NON));
    UIState* top = Bar().CurrentState();
    empty.ExerciseEditTapped();
    empty.ChangeDisplayName();
    empty.ChangeDisplayIcon();
    empty.ChangeExerciseValue("Sets");
    editor.ChangeExerciseValue("Sets");
    editor.DeleteSelected();
    editor.CopySelected();
    StepFrames(3);
    // No button opened a dialog, and the deleted record is still the single one: nothing was
    // copied or removed.
    EXPECT_EQ(Bar().CurrentState(), top);
    EXPECT_EQ(Exercises().CustomExercises().size(), 1u);
}

TEST_F(CustomExerciseEditorTest, CardsGoInTheLanguagesOrderAndShowTheGoalsOfTheirKind)
{
    StartVormack();
    AddCustom("Row", ExerciseType::Cardio);
    AddCustom("curl");
    AddCustom("Bar Hang", ExerciseType::BodyWeight);
    CustomExerciseEditor& editor = OpenEditor();
    // Case does not decide the order: by character codes the capital R of Row would come before
    // curl.
    EXPECT_EQ(CardTitles(editor), QStringList({"Bar Hang", "curl", "Row"}));

    const auto goals = [](const CustomExerciseCard& card) {
        QStringList shown;
        for (const QVariant& goal : card.Goals())
            shown.append(goal.toMap()["name"].toString() + "=" + goal.toMap()["value"].toString());
        return shown;
    };
    const CustomExerciseCard& hang = *editor.Cards()[0];
    const CustomExerciseCard& curl = *editor.Cards()[1];
    const CustomExerciseCard& row = *editor.Cards()[2];
    EXPECT_EQ(std::tuple(hang.TitleDescription(), hang.GoalTitle()),
              std::tuple(QString("Body Weight"), QString("Sets/Reps/Weight")));
    // Body weight shows no weight goal although its record holds 60, the value AddCustom gives to
    // each kind.
    EXPECT_EQ(goals(hang), QStringList({"Sets=4", "Reps=12"}));
    EXPECT_EQ(curl.TitleDescription(), "Strength");
    EXPECT_EQ(goals(curl), QStringList({"Sets=4", "Reps=12", "Lbs.=60"}));
    EXPECT_EQ(std::tuple(row.TitleDescription(), row.GoalTitle()),
              std::tuple(QString("Cardio"), QString("Distance/Time/Intensity Goal")));
    EXPECT_EQ(goals(row), QStringList({"Miles=2", "Minutes=25", "Intensity=3"}));

    LocalUser::Instance->SetUsesMetric(true);
    editor.RefreshCards();
    // Records stay in pounds and miles and the cards convert: 60 lbs are 27.2 kg, and 2 miles are
    // 3.2 km.
    EXPECT_EQ(goals(*editor.Cards()[1]), QStringList({"Sets=4", "Reps=12", "KG=27.2"}));
    EXPECT_EQ(goals(*editor.Cards()[2]), QStringList({"KM=3.2", "Minutes=25", "Intensity=3"}));
}

TEST_F(CustomExerciseEditorTest, GoalsTypedOnACardAreStoredRoundedAndKeepTheOrderWhileARenameSortsAgain)
{
    StartVormack();
    const CustomExercisePtr row = AddCustom("Row", ExerciseType::Cardio);
    const CustomExercisePtr curl = AddCustom("curl");
    LocalUser::Instance->SetUsesMetric(true);
    CustomExerciseEditor& editor = OpenEditor();

    editor.Cards()[1]->ChangeExerciseValue("Distance");
    StepFrames(2);
    EXPECT_EQ(Top<NumberPopupText>().Message(), "Exercise Distance");
    EXPECT_FALSE(Top<NumberPopupText>().IsInteger);
    Enter("5");
    // 5 km are 3.107 miles, stored as 3.1; the way back gives 4.99 km, which the card rounds to 5
    // again.
    EXPECT_FLOAT_EQ(row->GoalDistance(), 3.1f);
    EXPECT_EQ(editor.Cards()[1]->Goals()[0].toMap()["value"].toString(), "5");

    editor.Cards()[0]->ChangeExerciseValue("Sets");
    StepFrames(2);
    // A half goes up, so 2.5 sets become 3.
    Enter("2.5");
    EXPECT_EQ(curl->GoalSets(), 3);
    editor.Cards()[0]->ChangeExerciseValue("Weight");
    StepFrames(2);
    Enter("20");
    // 20 kg are 44.09 lbs, stored as 44.1.
    EXPECT_FLOAT_EQ(curl->GoalWeight(), 44.1f);
    EXPECT_EQ(CardTitles(editor), QStringList({"curl", "Row"}));

    // A kind that is none of the goals opens nothing.
    editor.Cards()[0]->ChangeExerciseValue("Speed");
    StepFrames(2);
    EXPECT_EQ(&Top<CustomExerciseEditor>(), &editor);

    editor.Cards()[1]->ChangeDisplayName();
    StepFrames(2);
    EXPECT_EQ(Top<StringPopup>().Title(), "Exercise Name");
    EXPECT_EQ(Top<StringPopup>().Text(), "Row");
    Top<StringPopup>().Cancel();
    StepFrames(2);
    EXPECT_EQ(row->DisplayName(), "Row");
    editor.Cards()[1]->ChangeDisplayName();
    StepFrames(2);
    Top<StringPopup>().SetText("Boat");
    Top<StringPopup>().KeyboardStatusChanged(StringPopup::KeyboardStatus::Done);
    StepFrames(2);
    EXPECT_EQ(CardTitles(editor), QStringList({"Boat", "curl"}));

    // Edits are on the device at once.
    RelaunchVormack(false);
    // Looked up by name again, so the values come from the relaunched app and not from the
    // pointers held since before.
    EXPECT_FLOAT_EQ(Named("Boat")->GoalDistance(), 3.1f);
    EXPECT_EQ(Named("curl")->GoalSets(), 3);
}

TEST_F(CustomExerciseEditorTest, DeletingOnlyMarksTheExerciseAndACopyTakesItsGoalsAndIcon)
{
    StartVormack();
    const CustomExercisePtr row = AddCustom("Row", ExerciseType::Cardio);
    const CustomExercisePtr odd = AddCustom("Odd");
    // An exercise without a category can be copied as well; its copy gets the category
    // RepsAndSets.
    odd->SetCategory("");
    CustomExerciseEditor& editor = OpenEditor();

    editor.Cards()[0]->ExerciseEditTapped();
    StepFrames(2);
    EXPECT_EQ(Top<Popup>().Message(), "What would you like to do with Odd?");
    EXPECT_EQ(Top<Popup>().Title(), "Edit My Exercise");
    EXPECT_EQ(Top<Popup>().OptionCaptions(), QStringList({"Cancel", "Delete Exercise", "Copy Exercise"}));
    // Buttons count from 1 in the order of the captions, so 3 is the copy.
    Press(3);
    ASSERT_TRUE(RunUntil([&editor] { return !editor.IsLoading(); }));
    const CustomExercisePtr copy = Named("Odd (Copy)");
    ASSERT_TRUE(copy);
    // The goals and the icon group come from the original, but the description is a fixed text and
    // not its "Mine".
    EXPECT_EQ(std::tuple(copy->Category(), copy->Description(), copy->Group(), copy->GoalReps()),
              std::tuple(QString("RepsAndSets"), QString("Custom exercise."), QString("biceps"), 12));
    EXPECT_EQ(CardTitles(editor), QStringList({"Odd", "Odd (Copy)", "Row"}));

    editor.Cards()[2]->ExerciseEditTapped();
    StepFrames(2);
    Press(3);
    ASSERT_TRUE(RunUntil([&editor] { return !editor.IsLoading(); }));
    EXPECT_EQ(std::tuple(Named("Row (Copy)")->Category(), Named("Row (Copy)")->GoalDistance()),
              std::tuple(QString("Cardio"), 2.f));

    editor.Cards()[0]->ExerciseEditTapped();
    StepFrames(2);
    Press(2);
    EXPECT_EQ(Top<Popup>().Message(), "Would you like to permanently delete custom exercise Odd?");
    EXPECT_EQ(Top<Popup>().Title(), "Delete Exercise?");
    // Button 1 declines in the second dialog, so the mark is not set.
    Press(1);
    EXPECT_FALSE(odd->IsDeleted());
    editor.Cards()[0]->ExerciseEditTapped();
    StepFrames(2);
    Press(2);
    Press(2);
    // The mark is there as soon as the dialog is answered; the cards are compared after loading
    // has ended.
    EXPECT_TRUE(odd->IsDeleted());
    ASSERT_TRUE(RunUntil([&editor] { return !editor.IsLoading(); }));
    EXPECT_EQ(CardTitles(editor), QStringList({"Odd (Copy)", "Row", "Row (Copy)"}));

    RelaunchVormack(false);
    ASSERT_TRUE(Named("Odd"));
    EXPECT_TRUE(Named("Odd")->IsDeleted()) << "the record stays, marked";
    ASSERT_TRUE(Named("Row (Copy)")) << "a copy made offline is on the device";
    EXPECT_EQ(CardTitles(OpenEditor()), QStringList({"Odd (Copy)", "Row", "Row (Copy)"}));
}

TEST_F(CustomExerciseEditorTest, TheWizardOpenedFromTheListAddsACard)
{
    StartVormack();
    CustomExerciseEditor& editor = OpenEditor();
    editor.OpenWizard();
    StepFrames(2);
    CustomExerciseWizard& wizard = Top<CustomExerciseWizard>();
    wizard.SetExerciseType(int(ExerciseType::Strenght));
    wizard.SetExerciseName("Sled Drag");
    ASSERT_TRUE(Save(wizard));
    // The list beneath the wizard takes up the new exercise without a call to RefreshCards.
    EXPECT_EQ(CardTitles(editor), QStringList({"Sled Drag"}));
    EXPECT_EQ(editor.Cards().front()->TitleDescription(), "Strength");
}

TEST_F(CustomExerciseEditorTest, TheScreensOwnGoalEntryWorksOnTheSelectedExerciseAndItsListEntry)
{
    StartVormack();
    const CustomExercisePtr curl = AddCustom("curl");
    CustomExerciseEditor& editor = OpenEditor();
    editor.SelectedExercise = curl;
    auto* entry = new CustomExerciseButton(&editor);
    entry->SetExercise(curl, 0);
    editor.m_CustomExerciseButtons.append(entry);
    // An entry compares the number with its own index, here 0, so 1 leaves it unselected.
    entry->SetAsSelected(1);
    EXPECT_FALSE(entry->Selected());
    entry->SetAsSelected(0);
    EXPECT_TRUE(entry->Selected());

    editor.ChangeExerciseValue("Reps");
    StepFrames(2);
    EXPECT_EQ(editor.CurrentValueType, "Reps");
    EXPECT_EQ(Top<NumberPopupText>().Label(), "reps");
    Enter("8");
    EXPECT_EQ(curl->GoalReps(), 8);
    // The kind is kept while its dialog is open and cleared once the answer has been taken.
    EXPECT_EQ(editor.CurrentValueType, "");

    editor.ChangeExerciseValue("Speed");
    StepFrames(2);
    EXPECT_EQ(Top<NumberPopupText>().Message(), "");
    // Unlike on a card, an unknown kind still opens a dialog here, and its answer leaves the reps
    // alone.
    Enter("3");
    EXPECT_EQ(curl->GoalReps(), 8);
}

/// Online, through a proxy that can keep the server from answering.
class OnlineEditorTest : public CustomFixture {
protected:
    void SetUp() override
    {
        // The address must be set before the app starts, so that its requests go through the
        // proxy.
        m_serverUrl = m_proxy.Url();
        StartVormackOnline();
    }
    FaultyProxy m_proxy;
};

TEST_F(OnlineEditorTest, ACopyEndsItsWaitWhenTheBackendRefusesAndOwnExercisesReachASecondDevice)
{
    const QString email = ConvertAccount();
    AddCustom("Row", ExerciseType::Cardio);
    // Row is given time to reach the server before uploads of exercises begin to fail, so the copy
    // is what gets refused.
    Settle();
    CustomExerciseEditor& editor = OpenEditor();
    m_proxy.Spoil(FaultyProxy::ServerError, "POST", "classes/CustomExercise");
    editor.Cards()[0]->ExerciseEditTapped();
    StepFrames(2);
    Press(3);
    ASSERT_TRUE(RunUntil([&editor] { return !editor.IsLoading(); }, 20)) << "the copy does not wait for ever";
    ASSERT_TRUE(Named("Row (Copy)"));
    m_proxy.Heal();
    // What the backend refused goes up at the next start at the latest.
    RelaunchVormack(true);
    Settle();

    Launch(false, "second");
    TheDevice().SetReachable(true);
    // The second device gets the records by signing in to the account the first one converted.
    SignIn(email);
    RelaunchVormack(true, "second");
    ASSERT_TRUE(RunUntil([] { return Named("Row") && Named("Row (Copy)"); }, 20));
    EXPECT_EQ(Named("Row (Copy)")->Category(), "Cardio");
    EXPECT_EQ(Named("Row")->GoalMinutes(), 25);
}

} // namespace
