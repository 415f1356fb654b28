/*
 * Checks that the goal editor keeps calories, grams and percentages in step and writes them to the
 * goal at the right moment. A test adds a goal to the shared goal manager, opens an editor on it,
 * changes it through the editor's methods or the dialogs on top, and compares the labels with the
 * goal. Sliders, typed grams and the calculator change the editor until Save, whereas a weekday
 * goes into the goal at once.
 */
#include "goals/GoalFixture.h"

namespace {

using GoalEditorTest = GoalFixture;
using Nutrient = GoalCalculator::Nutrient;

TEST_F(GoalEditorTest, ANewGoalTakesTheRecommendedCaloriesInItsOwnSplit)
{
    SetBody(true, 68, 30, 150, 140);
    const auto goal = std::make_shared<NutritionGoal>();
    Goals().AddObject(goal);
    NutritionGoalEditor& editor = Edit(goal, true);

    // 150 g of each scaled to 1550 kcal is 91.2 g of each: 24 %, 53 % and 24 % on the sliders, which the labels follow.
    EXPECT_EQ(goal->CalorieGoal(), 1550);
    // The 150 g of each are 600 + 1350 + 600 = 2550 kcal at 4, 9 and 4 kcal per gram, so they
    // shrink by 1550 / 2550.
    EXPECT_NEAR(goal->CarbGoal(), 91.18f, 0.01f);
    EXPECT_NEAR(goal->FatGoal(), 91.18f, 0.01f);
    EXPECT_FALSE(goal->Dirty()) << "only in memory until it is saved";
    EXPECT_EQ(editor.CalorieText(), "1550");
    // Each share is rounded by itself, 23.5 to 24 and 52.9 to 53, so the three add up to 101.
    EXPECT_EQ(editor.Percents(), (QList<float>{24, 53, 24}));
    // 24 % of 1550 is 372 kcal, or 93 g, while the goal itself still holds 91.18 g.
    EXPECT_EQ(editor.GramLabels(), (QStringList{"93g", "91g", "93g"}));
    EXPECT_EQ(editor.ProfileName(), "My Nutrition Profile");
    EXPECT_FALSE(editor.IsDirty());
}

TEST_F(GoalEditorTest, AnExistingGoalKeepsItsStoredGramsUntilTheSplitIsTouched)
{
    const NutritionGoalPtr goal = AddGoal("Cut", 1403, 50, 67, 150);
    NutritionGoalEditor& editor = Edit(goal);
    EXPECT_EQ(editor.GramLabels(), (QStringList{"50g", "67g", "150g"}));
    EXPECT_EQ(editor.Percents(), (QList<float>{14, 43, 43}));

    // Renaming and saving leaves the grams as they were, where whole percentages would make them 49, 67 and 151.
    editor.ChangeProfile();
    Settle();
    ASSERT_TRUE(Top<StringPopup>());
    EXPECT_EQ(Top<StringPopup>()->Message(), "Enter the new name for this profile.");
    Top<StringPopup>()->SetText("Lean");
    Press(1);
    // A new name alone makes the editor dirty, yet it must not make Save recompute the grams.
    EXPECT_TRUE(editor.IsDirty());
    editor.Save();
    Settle();
    EXPECT_EQ(goal->DisplayName(), "Lean");
    EXPECT_EQ(goal->CalorieGoal(), 1403);
    EXPECT_EQ(goal->CarbGoal(), 50);
    EXPECT_EQ(goal->FatGoal(), 67);
    EXPECT_EQ(goal->ProteinGoal(), 150);
    EXPECT_FALSE(Top<NutritionGoalEditor>());

    // Grams with decimals show as they are; a slider rewrites them as whole grams of the split.
    goal->SetCarbGoal(37.5f);
    NutritionGoalEditor& again = Edit(goal);
    EXPECT_EQ(again.GramLabel(GoalCalculator::Carbs), "37.5g");
    // The move would make 20 + 43 + 43 = 106, so fat drops to 37 %: 519 kcal, or 58 g. Protein
    // keeps its 43 %, but its grams are recomputed too and go from 150 to 151.
    again.SlideTo("carbs", 20);
    // 11 % of carbs to 20 %: fat gives 6 of its 43.
    EXPECT_EQ(again.GramLabels(), (QStringList{"70g", "58g", "151g"}));
    again.Save();
    Settle();
    EXPECT_EQ(goal->CarbGoal(), 70);
    EXPECT_EQ(goal->FatGoal(), 58);
    EXPECT_EQ(goal->ProteinGoal(), 151);
}

TEST_F(GoalEditorTest, GramsMakeTheCaloriesAndShares)
{
    const NutritionGoalPtr goal = AddGoal("Cut", 1803, 150, 67, 150);
    NutritionGoalEditor& editor = Edit(goal);
    editor.SetCarbGoal();
    Settle();
    EXPECT_EQ(Top<NumberPopupText>()->Message(), "Enter Carb Goal");
    EXPECT_EQ(Top<NumberPopupText>()->StartingValue, 150);
    // The calories follow the grams, 200 + 603 + 600 = 1403; the other grams are not cut to fit
    // the old 1803.
    Enter("50");
    EXPECT_EQ(editor.CalorieText(), "1403");
    // Typed grams give fractional shares, 200 / 1403 being 14.26 %, hence the tolerance.
    EXPECT_NEAR(editor.Percent(GoalCalculator::Carbs), 14.3f, 0.05f);
    EXPECT_NEAR(editor.Percent(GoalCalculator::Fat), 43.0f, 0.05f);
    EXPECT_NEAR(editor.Percent(GoalCalculator::Protein), 42.8f, 0.05f);
    EXPECT_EQ(editor.PercentLabels(), (QStringList{"14%", "43%", "43%"}));
    editor.Save();
    Settle();
    EXPECT_EQ(goal->CalorieGoal(), 1403);
    EXPECT_EQ(goal->CarbGoal(), 50);

    // A goal without grams has no shares: nothing is divided by its 0 calories.
    const NutritionGoalPtr empty = AddGoal("Empty", 0, 0, 0, 0);
    NutritionGoalEditor& none = Edit(empty);
    EXPECT_EQ(none.Percents(), (QList<float>{0, 0, 0}));
    // Setting grams recalculates the shares, so a zero total has to be handled here as well as on
    // opening.
    none.ProteinSet(0);
    EXPECT_EQ(none.CalorieText(), "0");
    EXPECT_EQ(none.Percents(), (QList<float>{0, 0, 0}));
}

TEST_F(GoalEditorTest, FiberNeverExceedsTheCarbs)
{
    const NutritionGoalPtr goal = AddGoal("Cut", 2000, 200, 67, 150);
    goal->SetFiberGoal(100);
    NutritionGoalEditor& editor = Edit(goal);
    EXPECT_EQ(editor.FiberText(), "100g");
    EXPECT_TRUE(editor.IsFiberShown());

    // 16 % of 2000 kcal is 80 g of carbs.
    editor.SlideTo("carbs", 16);
    EXPECT_EQ(editor.GramLabel(GoalCalculator::Carbs), "80g");
    // The limit applies when the carbs change, not just when fiber is typed.
    EXPECT_EQ(editor.FiberText(), "80g");

    editor.SetFiberGoal();
    Settle();
    EXPECT_EQ(Top<NumberPopupText>()->Message(), "Enter Fiber Goal");
    // Too large a number is cut to the 80 g of carbs instead of being refused; the negative one
    // below becomes 0.
    Enter("120");
    EXPECT_EQ(editor.FiberText(), "80g");
    editor.FiberSet(-5);
    EXPECT_EQ(editor.FiberText(), "0g");
    // 25 g fit under 80 g of carbs, so it is the later drop to 20 g that cuts them.
    editor.FiberSet(25);
    editor.CarbsSet(20);
    EXPECT_EQ(editor.FiberText(), "20g");
    editor.Save();
    Settle();
    EXPECT_EQ(goal->FiberGoal(), 20);

    User().SetTrackFiber(false);
    EXPECT_FALSE(Edit(goal).IsFiberShown());
}

TEST_F(GoalEditorTest, AnEditAfterADownloadKeepsTheFiberGoalADecimal)
{
    User().SetTrackFiber(true);
    TheDevice().SetReachable(true);
    SignIn();
    Settle();
    // The goal comes back from the server, whose JSON holds 30 without its point.
    Relaunch(true);
    const NutritionGoalPtr goal = Goals().GetAll().front();
    Driver& app = OpenWindow();
    // Read before the edit, so the comparison does not depend on which number the goal came with.
    const float fiber = goal->FiberGoal();
    // The split changes; the fiber goal is left as it was.
    Edit(goal);
    app.ScrollTo("@ResetSlidersButton");
    app.Tap("@ResetSlidersButton");
    app.ScrollTo("@SaveButton");
    app.Tap("@SaveButton");
    Settle();
    // Read back from the file, because the goal in memory could look right while the field was
    // written with another type.
    const auto stored = SaveableSyncObject::CreateFromFile<NutritionGoal>(goal->SavePath());
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->FiberGoal(), fiber);
    const FieldValue* field = stored->SyncData().Find("FiberGoal");
    ASSERT_TRUE(field);
    // The 25 serves for its type alone; comparing values would not tell a whole number from a
    // decimal.
    EXPECT_EQ(field->TypeName(), FieldValue(25.0f).TypeName());
}

TEST_F(GoalEditorTest, WeekdaysShowWhereAnotherGoalAppliesToo)
{
    // The user's own goal gives up its days so that it cannot cause a conflict.
    User().NutritionGoal()->SetScheduledDays("0000000");
    const NutritionGoalPtr cut = AddGoal("Cut", 1800, 150, 67, 150, "0110000");
    AddGoal("Rest", 2200, 200, 80, 150, "0100001");
    NutritionGoalEditor& editor = Edit(cut);
    // Sunday is free, Monday shared, Tuesday its own; Saturday is the other goal's alone.
    EXPECT_EQ(editor.DayStates(),
              (QStringList{"inactive", "conflict", "active", "inactive", "inactive", "inactive", "inactive"}));

    // Saturday belongs to the other goal, so taking it makes a conflict instead of moving the day.
    // Monday becomes inactive here although the other goal keeps it.
    editor.DayToggle(6);
    editor.DayToggle(1);
    EXPECT_EQ(editor.DayStates(),
              (QStringList{"inactive", "inactive", "active", "inactive", "inactive", "inactive", "conflict"}));
    EXPECT_EQ(cut->ScheduledDays(), "0010001");
    EXPECT_TRUE(cut->Dirty()) << "stored at once";
    EXPECT_FALSE(editor.IsDirty()) << "nothing to ask about";
    // Days run from 0 to 6, so 7 changes nothing.
    editor.DayToggle(7);
    EXPECT_EQ(cut->ScheduledDays(), "0010001");
}

TEST_F(GoalEditorTest, ANewGoalLeftUnsavedGoesAway)
{
    struct Case {
        const char* what;
        void (*change)(NutritionGoalEditor&);
        int answer; // To the save question; 0 when there is none.
        bool kept;
    };
    // A toggled day is written at once but does not count as a change, so that new goal is dropped
    // without a question.
    const Case cases[] = {
        {"untouched", [](NutritionGoalEditor&) {}, 0, false},
        {"a day toggled only", [](NutritionGoalEditor& editor) { editor.DayToggle(1); }, 0, false},
        {"changed, not kept", [](NutritionGoalEditor& editor) { editor.CaloriesChanged(1800); }, Popup::No, false},
        {"changed and kept", [](NutritionGoalEditor& editor) { editor.CaloriesChanged(1800); }, Popup::Yes, true},
    };
    for (const Case& c : cases) {
        // Counted before AddObject: the goal is in the manager from then on, so leaving it unsaved
        // has to take it out again.
        const int before = Goals().Count();
        const auto goal = std::make_shared<NutritionGoal>();
        Goals().AddObject(goal);
        NutritionGoalEditor& editor = Edit(goal, true);
        c.change(editor);
        Back();
        // Relies on Popup::No and Popup::Yes both being other than 0.
        if (c.answer) {
            ASSERT_TRUE(Top<Popup>()) << c.what;
            EXPECT_EQ(Top<Popup>()->Message(), "Would you like to to save your changes?");
            Press(c.answer);
        }
        EXPECT_FALSE(Top<NutritionGoalEditor>()) << c.what;
        EXPECT_EQ(Goals().Count(), before + (c.kept ? 1 : 0)) << c.what;
        if (c.kept) {
            EXPECT_EQ(goal->CalorieGoal(), 1800);
        }
    }

    // An existing goal left unchanged stays as it was.
    const NutritionGoalPtr cut = AddGoal("Cut", 1800, 150, 67, 150);
    const int count = Goals().Count();
    Edit(cut);
    Back();
    EXPECT_FALSE(Top<NutritionGoalEditor>());
    EXPECT_EQ(Goals().Count(), count);
}

TEST_F(GoalEditorTest, TheCalculatorChangesTheGoalButNotTheBodyData)
{
    // Set before the editor opens, as the edition decides the activity factor and the default
    // split; TearDown puts the former value back.
    UIManager::AppID = "Zolvi";
    SetBody(true, 68, 30, 150, 140);
    const NutritionGoalPtr goal = AddGoal("Cut", 1800, 150, 67, 150);
    NutritionGoalEditor& editor = Edit(goal);
    editor.StartCalculator();
    Settle();
    // Button 1 is male. The confirmations accept height, birth month and birth year; the two
    // numbers are the current and the goal weight.
    Press(1);
    Confirm();
    Confirm();
    Confirm();
    Enter("200");
    Enter("180");
    Choose(2); // 1.35 less 0.1 in this edition.
    EXPECT_EQ(editor.Multiplier(), 1.25f);
    ASSERT_TRUE(Top<Popup>());
    EXPECT_EQ(Top<Popup>()->Title(), "Estimate");
    Press(1);
    // 1.25 x 1750 is 2187.5, which goes to the even 2188.
    EXPECT_EQ(editor.CalorieText(), "2188");
    EXPECT_EQ(editor.Percents(), (QList<float>{5, 70, 25}));

    // The typed calories start from the stored goal, not the calculator's.
    editor.ManuallyChangeCalories();
    Settle();
    EXPECT_EQ(Top<NumberPopupText>()->StartingValue, 1800);
    // Closes the number dialog without an answer, so Save still stores the calculator's 2188.
    Back();
    editor.Save();
    Settle();
    EXPECT_EQ(goal->CalorieGoal(), 2188);
    EXPECT_EQ(User().GoalWeightInLbs(), 140);
    EXPECT_EQ(User().HeightInInches(), 68);
}

} // namespace
