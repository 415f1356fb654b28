/*
 * Edits one performed exercise of a stored session through the popup, first in the popup's own
 * Displayed values and then, with Save, in the record. Saving needs the record to be in the
 * database still, and the history beneath shows the result at once. Reps are held as one text per
 * set, beside a base count used for new sets. Distances are typed in the user's unit and stored in
 * miles.
 */
#include "vormack/edit/EditExerciseInstancePopup.h"
#include "vormack/history/HistoryFixture.h"

namespace {

class EditExerciseInstancePopupTest : public HistoryFixture {
protected:
    /// The editor of the shown session's row, opened from the row's menu as the history does.
    static EditExerciseInstancePopup& EditRow(ExerciseLogsWindow& history, int row)
    {
        // The menu is opened first because the option chosen next applies to the row whose menu is
        // open; row counts from 0 and must exist.
        history.OpenRowOptions(history.Rows()->Rows()[size_t(row)].Id(), nullptr);
        history.OnSelectedDropdownOption(ExerciseLogsWindow::EditGoalOption);
        StepFrames(2);
        return Top<EditExerciseInstancePopup>();
    }
    static QStringList Buttons(const EditExerciseInstancePopup& popup)
    {
        // Each entry is the set's number from 0 and its reps, such as "1:10" for ten reps in the
        // second set.
        QStringList reps;
        for (const RepButton* button : popup.RepButtons())
            reps.append(QString::number(button->RepNumber()) + ":" + QString::number(button->RepAmount()));
        return reps;
    }
};

TEST_F(EditExerciseInstancePopupTest, SetsAndRepsAreEditedOnACopyThatOnlySaveWrites)
{
    Start();
    const ExerciseLogPtr session = MakeSession("Push", 1, {{"Barbell Bench Press", {"8", "10", "9"}, 100}});
    const ExerciseInstancePtr performed = Exercises().GetInstance(session->ExerciseInstanceIDs().first());
    // Marked as skipped so that Save can be seen to take the mark away.
    performed->SetSkipped(true);
    ExerciseLogsWindow& history = Open();

    EditExerciseInstancePopup& popup = EditRow(history, 0);
    EXPECT_FALSE(popup.IsCardio());
    EXPECT_TRUE(popup.WeightShown());
    EXPECT_EQ(popup.RepsText(), "10") << "The base count is the largest set";
    EXPECT_EQ(Buttons(popup), QStringList({"0:8", "1:10", "2:9"}));

    // Whatever the sets field takes, there are 1 to 50 sets, and new ones take the base count.
    const std::vector<std::pair<QString, int>> typed = {{"0", 1}, {"-3", 1}, {"abc", 1}, {"", 1}, {"80", 50}, {"4", 4}};
    for (const auto& [text, sets] : typed) {
        popup.SetsEdited(text);
        EXPECT_EQ(popup.DisplayedTotalSets, sets) << text.toStdString();
        EXPECT_EQ(popup.SetsText(), QString::number(sets)) << text.toStdString();
    }
    // The first set keeps its own 8 through all six entries; the sets cut off lose their 10 and 9.
    EXPECT_EQ(popup.DisplayedReps, QStringList({"8", "10", "10", "10"})) << "Cut to one, then grown from the base";

    popup.Decrease("TotalSets");
    popup.Decrease("TotalSets");
    popup.Decrease("TotalSets");
    popup.Decrease("TotalSets");
    EXPECT_EQ(popup.DisplayedReps, QStringList({"8"})) << "The last set stays";
    // The sets go from 8 alone to 8 and 10, and raising the base from 10 to 11 then overwrites
    // both.
    popup.Increase("TotalSets");
    popup.Increase("BaseRep");
    EXPECT_EQ(popup.DisplayedReps, QStringList({"11", "11"})) << "The base count goes to every set";
    popup.RepsEdited("-4");
    EXPECT_EQ(popup.DisplayedReps, QStringList({"0", "0"}));
    popup.RepsEdited("12");

    // One set's own count, through the number dialog of its button.
    popup.RepButtons()[1]->ActiveNumericPopup();
    StepFrames(2);
    EXPECT_EQ(Top<NumberPopupText>().Message(), "Number of Reps");
    Enter("6");
    EXPECT_EQ(popup.DisplayedReps, QStringList({"12", "6"}));

    popup.WeightEdited("102.46");
    // One step is 0.5: 102.46 becomes 101.96, which the field shows and Save stores rounded to
    // 102.
    popup.Decrease("Weight");
    EXPECT_EQ(popup.WeightText(), "102");
    popup.WeightEdited("not a weight");
    EXPECT_FLOAT_EQ(popup.DisplayedWeight, 101.96f) << "Text that is no number leaves the weight";
    EXPECT_EQ(performed->Reps(), QStringList({"8", "10", "9"})) << "Nothing is written before Save";

    popup.Save();
    StepFrames(2);
    EXPECT_EQ(performed->Reps(), QStringList({"12", "6"}));
    EXPECT_EQ(performed->Sets(), 2);
    EXPECT_FLOAT_EQ(performed->Weight(), 102.0f) << "Rounded to one decimal";
    EXPECT_FALSE(performed->Skipped());
    EXPECT_EQ(Infos(history).first(), "2 Sets --- Reps 12, 6 --- Weight: 102 lbs") << "The history shows it at once";

    // Closed any other way, nothing is written.
    EditExerciseInstancePopup& again = EditRow(history, 0);
    again.ChangeIndividualRep(0, 30);
    again.PopFromStack();
    StepFrames(2);
    EXPECT_EQ(performed->Reps(), QStringList({"12", "6"}));
}

TEST_F(EditExerciseInstancePopupTest, CardioIsEditedInTheUsersUnitAndATypedDecimalPointStays)
{
    Start();
    User().SetUsesMetric(true);
    const ExerciseLogPtr session = MakeSession("Run", 1, {{"Jogging", {}, 0, 3.1f, 0.05f, 4}});
    const ExerciseInstancePtr performed = Exercises().GetInstance(session->ExerciseInstanceIDs().first());
    EditExerciseInstancePopup& popup = EditRow(Open(), 0);
    EXPECT_TRUE(popup.IsCardio());
    EXPECT_EQ(popup.DistanceUnit(), "km");
    EXPECT_EQ(popup.DistanceText(), "5") << "3.1 miles are about 5 km";

    // The time starts at 0.05, less than one step, so the result stops at 0.
    popup.Decrease("Time");
    EXPECT_EQ(popup.DisplayedTime, 0.0f) << "Never below 0";
    EXPECT_EQ(popup.TimeText(), "0");

    // While the distance is typed its text stays as it is; it is written out when the editing ends.
    popup.DistanceEdited("6.");
    // A refreshed text here would swallow the point just typed, since "6." and "6" are the same
    // number.
    EXPECT_EQ(popup.DistanceText(), "5");
    popup.DistanceEdited("6.04");
    popup.DistanceEditingFinished();
    EXPECT_EQ(popup.DistanceText(), "6");
    // Saved without the end of editing, so a typed value counts at once.
    popup.DistanceEdited("5");
    popup.IntensityEdited("7.26");

    popup.Save();
    StepFrames(2);
    EXPECT_NEAR(performed->Distance(), 3.107f, 0.001f) << "5 km stored in miles";
    EXPECT_FLOAT_EQ(performed->Intensity(), 7.3f);
    EXPECT_EQ(performed->Time(), 0.0f);
}

TEST_F(EditExerciseInstancePopupTest, WithoutItsRecordNothingIsSavedOrOpened)
{
    Start();
    const ExerciseLogPtr session = MakeSession("Push", 1, {{"Barbell Bench Press", {"8"}, 100}});
    EditExerciseInstancePopup& popup = EditRow(Open(), 0);
    const ExerciseInstancePtr performed = Exercises().GetInstance(popup.MyExerciseInstanceID);
    // Taken from the database while the popup is open; the pointer held here still lets the test
    // read the record.
    Exercises().RemoveObjectLocally(performed);
    popup.Increase("TotalSets");
    popup.Save();
    StepFrames(2);
    EXPECT_EQ(&Top<EditExerciseInstancePopup>(), &popup) << "The popup stays, and nothing breaks";
    EXPECT_EQ(performed->Reps(), QStringList({"8"}));
    popup.ChangeValue("Height", 1);
    // Neither an unknown value name nor set 7 of two sets changes anything; the second 8 comes
    // from the step above.
    popup.ChangeIndividualRep(7, 3);
    EXPECT_EQ(popup.DisplayedReps, QStringList({"8", "8"}));
    popup.PopFromStack();
    StepFrames(2);

    Bar().PushEditExerciseInstance(nullptr);
    StepFrames(2);
    EXPECT_FALSE(Bar().FindOnStack<EditExerciseInstancePopup>()) << "Without a performed exercise it closes";
}

} // namespace
