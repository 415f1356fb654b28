/*
 * Checks how goals travel between a plan entry and the window that edits them, and the arithmetic
 * of the plate calculator inside that window. A test pushes the window over a plan entry, drives
 * it through its methods, then saves or pops it and reads the entry again, because edits reach the
 * entry on saving. Entries hold pounds and miles, so metric tests compare a shown figure with its
 * converted stored one. The user's unit and the screen stack are shared state: the unit is chosen
 * before the window or calculator opens, and frames are stepped before the stack is read again.
 */
#include "vormack/goal/ExerciseGoalWindow.h"
#include "driver/Items.h"
#include "vormack/goal/PlateCalculator.h"
#include "vormack/plans/VormackChangeEditor.h"
#include "vormack/plans/VormackExerciseButton.h"
#include "vormack/session/SessionFixture.h"

#include <QQuickItem>

namespace {

class ExerciseGoalWindowTest : public SessionFixture {
protected:
    /// The goal window of a new plan entry of the library exercise, opened as the plan editor does.
    static ExerciseGoalWindow& OpenGoals(const QString& name, float goalPounds = 45)
    {
        // The goal is in pounds whatever the user's unit, so a metric caller that passes 45 finds
        // 20.5 in the window.
        const VormackBlueprintPtr plan = MakePlan({{.name = name}});
        plan->Exercises.front()->SetGoalWeight(goalPounds);
        plan->Exercises.front()->SetDirty(true);
        Bar().PushExerciseRecorder(plan->Exercises.front());
        StepFrames(2);
        return Top<ExerciseGoalWindow>();
    }
};

// The bar comes off the weight first, the largest pairs that fit fill the rest, and pairs added by
// hand come on top. With 190 on a bar of 45 and a 10 added, the rest is 145: 90 and 50 fit, 5 is
// left over, and the total is 45 + 10 + 140 = 195.
TEST(PlateCalculatorTest, TheLargestPairsMakeTheRestAndEachSideShowsThreePlates)
{
    struct Case {
        float weight;
        int bar;
        // Figures are for whole pairs, so 90 means a plate of 45 at both ends. These pairs are not
        // part of the weight asked for.
        std::vector<int> added;
        bool metric;
        float total;
        // Added pairs come first, then the computed ones. A closing 0 stands for a rest too small
        // for a pair, which the total leaves out: 137.5 gives 135.
        std::vector<int> pairs;
        // Plate classes counted from the largest, 0, and sorted that way whatever the order of the
        // pairs: {10, 90, 50, 0} gives {0, 2, 4}, and the rest finds no place left.
        std::array<int, 3> sides;
    };
    const int none = PlateCalculator::NoPlate, other = PlateCalculator::OtherPlate;
    const std::vector<Case> cases = {
        {135, 45, {}, false, 135, {90}, {0, none, none}},
        {137.5f, 45, {}, false, 135, {90, 0}, {0, other, none}},
        {225, 45, {}, false, 225, {90, 90}, {0, 0, none}},
        // A fourth pair of the largest counts in the next class, which no side reaches.
        {225, 45, {90, 90}, false, 405, {90, 90, 90, 90}, {0, 0, 0}},
        {190, 45, {10}, false, 195, {10, 90, 50, 0}, {0, 2, 4}},
        {62.5f, 20, {}, true, 60, {40, 0}, {0, other, none}},
        {77.3f, 20, {}, true, 75, {40, 10, 5, 0}, {0, 3, 4}},
        {30, 45, {}, false, 45, {}, {none, none, none}},
        {0, 0, {}, true, 0, {}, {none, none, none}},
    };
    for (const Case& test : cases) {
        const PlateCalculator::Load load = PlateCalculator::Calculate(test.weight, test.bar, test.added, test.metric);
        // Comparing floats exactly works here because the expected totals are whole numbers.
        EXPECT_EQ(load.total, test.total) << test.weight;
        EXPECT_EQ(load.pairs, test.pairs) << test.weight;
        EXPECT_EQ(load.sides, test.sides) << test.weight;
        EXPECT_EQ(load.anyPlate, !test.pairs.empty()) << test.weight;
    }
}

TEST_F(ExerciseGoalWindowTest, StrengthGoalsAreShownAndStoredInTheUsersUnitWithTheirProgression)
{
    LocalUser::Instance->SetUsesMetric(true);
    ExerciseGoalWindow& window = OpenGoals("Barbell Bench Press");
    // The entry is held by its own pointer because saving closes the window, and the entry is read
    // after that.
    const ExerciseBlueprintPtr entry = window.MyExerciseBlueprint();
    EXPECT_EQ(window.Title(), "Barbell Bench Press");
    EXPECT_FLOAT_EQ(window.MainWeight->Value(), 20.5f) << "45 lbs are 20.41 kg, up to the next half";
    EXPECT_EQ(window.WeightLabel(), "kg");
    EXPECT_EQ(window.IncrementType(), "Reps");

    window.MainReps->SetValue(7.5f);
    // Strength exercises cycle weight, reps and sets.
    QStringList names;
    // Three steps go once round the cycle, so the last name is Reps again, where the window
    // started.
    for (int step = 0; step < 3; ++step) {
        window.ChangeIncrementType();
        names.append(window.IncrementType() + ": " + window.IncrementName());
    }
    EXPECT_EQ(
        names,
        QStringList({"Sets: Next exercise will increase sets by:", "Weight: Next exercise will increase weight by:",
                     "Reps: Next exercise will increase reps by:"}));
    // Two more steps from Reps pass Sets and stop at Weight, the progression whose amount has a
    // unit to convert.
    window.ChangeIncrementType();
    window.ChangeIncrementType();
    window.PushIncrementAmountPopup();
    StepFrames(2);
    Enter("2.5");
    EXPECT_EQ(window.IncrementUnitText(), "2.5 kg");

    // Saving turns both kilogram figures into pounds: 20.5 becomes 45.19 and 2.5 becomes 5.51. The
    // goal no longer reads 45 because the shown value had been rounded up to the half.
    window.SaveChanges();
    StepFrames(2);
    EXPECT_FALSE(Bar().FindOnStack<ExerciseGoalWindow>());
    EXPECT_NEAR(entry->GoalWeight(), 45.19f, 0.01f) << "20.5 kg";
    EXPECT_EQ(entry->GoalReps(), 7) << "The fraction is dropped";
    EXPECT_EQ(entry->IncrementType(), "Weight");
    EXPECT_NEAR(entry->IncrementAmount(), 5.51f, 0.01f);

    // Opened again, the amount is in kilograms once more; closed without saving, nothing changes.
    Bar().PushExerciseRecorder(entry);
    StepFrames(2);
    EXPECT_NEAR(Top<ExerciseGoalWindow>().IncrementAmount(), 2.5f, 0.001f);
    // The 9 stays in the window's field, since popping the window does not write to the entry.
    Top<ExerciseGoalWindow>().MainSets->SetValue(9);
    Top<ExerciseGoalWindow>().PopFromStack();
    StepFrames(2);
    EXPECT_EQ(entry->GoalSets(), 3);
}

TEST_F(ExerciseGoalWindowTest, CardioAndBodyWeightGoalsTakeTheirOwnValuesAndProgressions)
{
    LocalUser::Instance->SetUsesMetric(true);
    ExerciseGoalWindow& cardio = OpenGoals("Jogging");
    const ExerciseBlueprintPtr run = cardio.MyExerciseBlueprint();
    EXPECT_TRUE(cardio.IsCardio());
    EXPECT_NEAR(cardio.CardioDistance->Value(), 1.609f, 0.001f) << "A mile";
    EXPECT_EQ(cardio.DistanceLabel(), "km");
    // The kind picks the popup's title and unit. The 5 entered below is therefore kilometres, and
    // saving divides it by 1.609 to get 3.107 miles.
    cardio.PushNumericPopup("Distance");
    StepFrames(2);
    EXPECT_EQ(Top<NumberPopupText>().Message(), "Exercise Distance");
    EXPECT_EQ(Top<NumberPopupText>().Label(), "Km");
    Enter("5");
    cardio.PushNumericPopup("Height");
    StepFrames(2);
    // Comparing addresses shows that this very window is still on top, not a second one of the
    // same type.
    EXPECT_EQ(&Top<ExerciseGoalWindow>(), &cardio) << "An unknown kind opens nothing";
    QStringList types;
    for (int step = 0; step < 3; ++step) {
        cardio.ChangeIncrementType();
        types.append(cardio.IncrementType());
    }
    EXPECT_EQ(types, QStringList({"Distance", "Intensity", "Time"})) << "From reps, which is no cardio goal";
    cardio.SaveChanges();
    StepFrames(2);
    EXPECT_NEAR(run->GoalDistance(), 3.107f, 0.001f) << "5 km stored in miles";

    ExerciseGoalWindow& pushUps = OpenGoals("Incline Push-Up");
    EXPECT_TRUE(pushUps.IsBodyWeight());
    EXPECT_FALSE(pushUps.UsesCalculator());
    pushUps.ChangeIncrementType();
    EXPECT_EQ(pushUps.IncrementType(), "Sets");
    pushUps.ChangeIncrementType();
    EXPECT_EQ(pushUps.IncrementType(), "Reps") << "Body weight alternates reps and sets";
}

TEST_F(ExerciseGoalWindowTest, ThePlateCalculatorLoadsTheBarAndCancelGivesBackTheWeightItOpenedWith)
{
    // A goal of 30 lies below the standard bar of 45, so the weight in the field and the weight
    // the calculator starts from differ.
    ExerciseGoalWindow& window = OpenGoals("Barbell Bench Press", 30);
    ASSERT_TRUE(window.UsesCalculator());
    EXPECT_EQ(window.BarbellText(), "Standard Barbell\r\n45 Lbs");
    EXPECT_FLOAT_EQ(window.MainWeight->Value(), 30);

    window.MainWeightInlineValueTapped();
    EXPECT_TRUE(window.CalculatorOpen());
    EXPECT_FLOAT_EQ(window.OriginalWeight(), 45) << "Below the bar it starts from the bar";
    EXPECT_EQ(window.CalculatorWeightText(), "45");
    EXPECT_FALSE(window.UndoShown());
    // Pairs add up on the bar: 45 + 90 + 20 = 155. In the slots, 0 is the 90 pair, 3 the 20 pair
    // and -1 an empty place.
    window.AddWeight(90);
    window.AddWeight(20);
    EXPECT_EQ(window.CalculatorWeightText(), "155");
    EXPECT_EQ(window.Slots(), (std::array<int, 3>{0, 3, -1})) << "The larger plate sits nearer the middle";
    EXPECT_TRUE(window.UndoShown());
    window.UndoWeight();
    window.UndoWeight();
    // Two pairs were added, so this third undo finds nothing to take off and the weight stays at
    // the bar's 45.
    window.UndoWeight();
    EXPECT_EQ(window.CalculatorWeightText(), "45");

    // A swap keeps the weight and loads it anew on the next bar. The pair of 10s weighs 20, which
    // brings the bar of 25 back to 45.
    window.SwapBarbells();
    EXPECT_EQ(window.BarbellText(), "Small Barbell\r\n25 Lbs");
    EXPECT_EQ(window.CalculatorWeightText(), "45") << "25 and a pair of 10s";
    window.SwapBarbells();
    EXPECT_EQ(window.BarbellText(), "No Barbell (0 Lbs)");
    // The third swap closes the circle of standard, small and no barbell.
    window.SwapBarbells();
    EXPECT_EQ(window.BarbellWeight(), 45);

    // Cancelling restores the 30 that stood in the field, not the 45 that OriginalWeight reports.
    window.CancelCalc();
    EXPECT_FALSE(window.CalculatorOpen());
    EXPECT_FLOAT_EQ(window.MainWeight->Value(), 30) << "The weight as it was when the calculator opened";

    window.OpenCalcWindow();
    // The goal of 30 is lifted to the bar again on opening, so a pair of 50 makes 45 + 50 = 95.
    window.AddWeight(50);
    window.CloseCalcWindow();
    EXPECT_FLOAT_EQ(window.MainWeight->Value(), 95) << "Closing keeps the loaded weight";
    // Tapping the number leads to typing in the field and leaves the calculator closed.
    window.TappedBarbellWeightNumber();
    EXPECT_TRUE(window.MainWeight->IsTyping());
    EXPECT_FALSE(window.CalculatorOpen());

    // The unit changes while the window is open; the plate buttons follow it once the calculator
    // is opened again.
    LocalUser::Instance->SetUsesMetric(true);
    window.OpenCalcWindow();
    EXPECT_EQ(window.PlateButtons().first().toMap().value("pair"), 40) << "Metric pairs";
}

TEST_F(ExerciseGoalWindowTest, ThePlateCalculatorIsLaidOutWithoutOverlapsOrLoopsAtEveryWindowSize)
{
    // The window gets its smallest size before the calculator opens, so the first layout is
    // already the tightest one.
    Driver& app = OpenWindow({320, 480});
    OpenGoals("Barbell Bench Press", 135);
    app.Tap("@MainWeightValue");
    ASSERT_TRUE(Top<ExerciseGoalWindow>().CalculatorOpen());
    // 135 is the bar and one pair of 90, so there is a plate to undo from the start, unlike a
    // weight equal to the bar.
    ASSERT_TRUE(Top<ExerciseGoalWindow>().UndoShown()) << "The plates of 135 lbs can be taken off";
    // An item that is not found gives an empty rectangle, so a single missing plate button shows
    // up as width 0 against the others.
    const auto rectangle = [&](const QString& target) {
        const QList<QQuickItem*> items = Items::Matching(app.Window(), target, false);
        return items.isEmpty() ? QRectF() : Items::RectangleOf(items.first());
    };
    // Each size must settle without a loop of layouts, the first as the calculator opened. The undo button, shown as
    // it opens, stands beside the weight; the five plates have one width, give or take the pixel that rounding puts
    // somewhere.
    for (const QSize size : {QSize(320, 480), QSize(390, 844), QSize(820, 1180), QSize(360, 640), QSize(1180, 820)}) {
        app.Resize(size);
        EXPECT_GE(rectangle("@CalculatorUndoButton").left(), rectangle("@CalculatorWeightText").right())
            << size.width();
        const qreal plate = rectangle("@AddPair90").width();
        for (const char* pair : {"@AddPair70", "@AddPair50", "@AddPair20", "@AddPair10"})
            EXPECT_NEAR(rectangle(pair).width(), plate, 1) << pair << " at " << size.width();
    }
}

TEST_F(ExerciseGoalWindowTest, ASessionRowOpensTheGoalsOfItsEntryAndTakesThemBack)
{
    MakePlan({{.name = "Goblet Squat", .sets = 3, .reps = 10}});
    VormackGrid& grid = OpenSession();
    ExerciseButton& row = Row(grid, "Goblet Squat");
    row.RecordGoals();
    StepFrames(2);
    ExerciseGoalWindow& window = Top<ExerciseGoalWindow>();
    EXPECT_EQ(window.Parent, &row);
    EXPECT_EQ(window.MyExerciseBlueprint(), row.Blueprint());
    window.MainSets->SetValue(5);
    window.SaveChanges();
    // The old row is read before any frame is stepped, because it is replaced once the session
    // screen is uncovered.
    EXPECT_TRUE(row.GoalChanged);
    EXPECT_EQ(row.SetRecorders().size(), 5u) << "The row shows the new goal";
    StepFrames(2);
    // Uncovered, the session screen builds its rows anew.
    ExerciseButton& rebuilt = Row(grid, "Goblet Squat");
    EXPECT_EQ(rebuilt.Blueprint()->GoalSets(), 5);

    // The row still holds its entry, but the entry is gone from the exercise records, and that is
    // enough to keep the window from opening.
    Exercises().RemoveObjectLocally(rebuilt.Blueprint());
    rebuilt.RecordGoals();
    StepFrames(2);
    EXPECT_EQ(&Top<VormackGrid>(), &grid) << "Without its entry the row opens nothing";
}

TEST_F(ExerciseGoalWindowTest, APlanEditorRowOpensTheGoalsOfItsEntry)
{
    const VormackBlueprintPtr plan = MakePlan({{.name = "Goblet Squat"}});
    Bar().PushVormackChanger();
    StepFrames(3);
    VormackChangeEditor* editor = Bar().FindOnStack<VormackChangeEditor>();
    ASSERT_TRUE(editor);
    ASSERT_FALSE(editor->Rows().empty());
    editor->Rows().front()->EditGoals();
    StepFrames(2);
    EXPECT_EQ(Top<ExerciseGoalWindow>().MyExerciseBlueprint(), plan->Exercises.front());
    // A row of the plan editor leaves no parent in the window, while a session row sets itself
    // there to be told of the new goal.
    EXPECT_FALSE(Top<ExerciseGoalWindow>().Parent);
}

} // namespace
