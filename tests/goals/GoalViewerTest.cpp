/*
 * Checks the list of goals: what its rows show, and how deleting, resetting, adding and sharing
 * weekdays change it. A test opens the viewer on the goals in the shared manager, acts on a row or
 * on the viewer, and compares the rows with the manager. Rows are looked up by name again after a
 * change, so the tests do not depend on a row outliving a refresh.
 */
#include "goals/GoalFixture.h"
#include "goals/viewer/NutritionGoalEditButton.h"

namespace {

class GoalViewerTest : public GoalFixture {
protected:
    void SetUp() override
    {
        // Runs first, since it starts the scene whose user is read below.
        GoalFixture::SetUp();
        m_daily = User().NutritionGoal();
        ASSERT_TRUE(m_daily);
        // Without days of its own the daily goal takes no part in conflicts.
        m_daily->SetScheduledDays("0000000");
    }

    // Keeps the order of the rows, so a comparison also checks the sorting.
    static QStringList Names(const NutritionGoalViewerWindow& viewer)
    {
        QStringList names;
        for (const NutritionGoalEditButton* row : viewer.Rows())
            names.append(row->DisplayName());
        return names;
    }
    static NutritionGoalEditButton* Row(const NutritionGoalViewerWindow& viewer, const QString& name)
    {
        for (NutritionGoalEditButton* row : viewer.Rows()) {
            if (row->DisplayName() == name)
                return row;
        }
        return nullptr;
    }

    // Holding the pointer keeps the goal alive after the list has deleted it, so comparing with it
    // stays meaningful.
    NutritionGoalPtr m_daily;
};

TEST_F(GoalViewerTest, RowsShowEachGoalByName)
{
    AddGoal("My Nutrition Profile", 2000, 150, 150, 150);
    AddGoal("Cut", 1500, 37.5f, 0, 0);
    AddGoal("Empty", 0, 0, 0, 0);
    NutritionGoalViewerWindow& viewer = OpenViewer();
    EXPECT_EQ(Names(viewer), (QStringList{"Cut", "Daily Goal", "Empty", "My Nutrition Profile"}));

    const NutritionGoalEditButton* cut = Row(viewer, "Cut");
    // The stored number is shown; 37.5 g of carbs alone would be 150 kcal.
    EXPECT_EQ(cut->CaloriesText(), "Calories  <color=#1D1F21>1500</color>");
    EXPECT_EQ(cut->MacroText(), "Carbs: 37.5, Fat: 0, Protein: 0");
    // Here 37.5 is cut to 37, while the line above keeps the decimal. Fat and protein show 0
    // because the goal has carbs; dashes are for a goal without any grams.
    EXPECT_EQ(cut->MacroGoalTexts(), (QStringList{"37", "0", "0"}));

    // The pie shares the grams; without any it has three equal slices.
    const NutritionGoalEditButton* defaults = Row(viewer, "My Nutrition Profile");
    EXPECT_EQ(defaults->PieChart()->YValues(), (QList<float>{150, 150, 150}));
    EXPECT_EQ(defaults->PieChart()->XValues(), (QStringList{"Carbs", "Fat", "Protein"}));
    EXPECT_EQ(defaults->MacroGoalTexts(), (QStringList{"150", "150", "150"}));
    const NutritionGoalEditButton* empty = Row(viewer, "Empty");
    EXPECT_EQ(empty->PieChart()->YValues(), (QList<float>{33.3f, 33.3f, 33.3f}));
    EXPECT_EQ(empty->MacroGoalTexts(), (QStringList{"--", "--", "--"}));

    // A row without a goal shows none.
    NutritionGoalEditButton orphan(&viewer, nullptr);
    orphan.Setup(nullptr);
    EXPECT_TRUE(orphan.DisplayName().isEmpty());
    EXPECT_TRUE(orphan.DayStates().isEmpty());
}

TEST_F(GoalViewerTest, AWeekdayOfTwoGoalsIsAConflictUntilOneLetsGo)
{
    AddGoal("Cut", 1500, 150, 67, 150, "0100000");
    AddGoal("Rest", 2200, 200, 80, 150, "0110000");
    NutritionGoalViewerWindow& viewer = OpenViewer();
    EXPECT_EQ(Row(viewer, "Cut")->DayStates()[1], "conflict");
    EXPECT_EQ(Row(viewer, "Rest")->DayStates()[1], "conflict");
    EXPECT_EQ(Row(viewer, "Rest")->DayStates()[2], "active");
    EXPECT_EQ(Row(viewer, "Daily Goal")->DayStates()[1], "inactive");

    Row(viewer, "Cut")->DayToggle(1);
    Settle();
    // A toggle in the list goes straight into the goal, without a Save.
    EXPECT_EQ(Goal("Cut")->ScheduledDays(), "0000000");
    EXPECT_TRUE(Goal("Cut")->Dirty());
    // This row was not touched, so the toggle has to refresh the others as well.
    EXPECT_EQ(Row(viewer, "Rest")->DayStates()[1], "active");
    EXPECT_EQ(Row(viewer, "Cut")->DayStates()[1], "inactive");
}

TEST_F(GoalViewerTest, TheLastGoalStays)
{
    NutritionGoalViewerWindow& viewer = OpenViewer();
    // With a second goal in the list the deletion below would go through.
    ASSERT_EQ(Goals().Count(), 1);
    Row(viewer, "Daily Goal")->Delete();
    Settle();
    ASSERT_TRUE(Top<Popup>());
    EXPECT_EQ(Top<Popup>()->Title(), "Cannot Delete Goal");
    Press(1);
    EXPECT_EQ(Goals().Count(), 1);
    EXPECT_EQ(Names(viewer), QStringList{"Daily Goal"});
}

TEST_F(GoalViewerTest, DeletingTodaysGoalGivesTheDayAnother)
{
    AddGoal("Cut", 1500, 150, 67, 150);
    AddGoal("Rest", 2200, 200, 80, 150);
    NutritionGoalViewerWindow& viewer = OpenViewer();
    Row(viewer, "Daily Goal")->Delete();
    Settle();
    EXPECT_EQ(Names(viewer), (QStringList{"Cut", "Rest"}));
    // The day takes one of the other two. Neither has a scheduled day, so the test leaves open
    // which.
    ASSERT_TRUE(User().NutritionGoal());
    EXPECT_NE(User().NutritionGoal(), m_daily);
}

TEST_F(GoalViewerTest, ResettingReplacesTheGoalsOnlyOnceTheWizardAddedOne)
{
    AddGoal("Cut", 1500, 150, 67, 150);
    AddGoal("Rest", 2200, 200, 80, 150);
    NutritionGoalViewerWindow& viewer = OpenViewer();
    // Answers the question, where 1 cancels, 2 resets and 3 adds, and then stands in for the
    // wizard: it adds a goal if asked to and takes the wizard off the toolbar instead of walking
    // through it.
    const auto runWizard = [&](int choice, bool addsGoal) {
        viewer.ResetGoals();
        Settle();
        ASSERT_TRUE(Top<Popup>());
        EXPECT_EQ(Top<Popup>()->Message(), "Would you like to reset your goals or add new ones?");
        Press(choice);
        UIState* wizard = Toolbar::Instance->CurrentState();
        // If the viewer were still on top, the Remove below would take it away.
        ASSERT_NE(wizard, &viewer);
        if (addsGoal)
            AddGoal("Bulk", 3000, 300, 100, 200, "1111111");
        Toolbar::Instance->Remove(wizard);
        Settle();
    };

    // Choosing a reset deletes nothing by itself; the old goals go once the wizard has left a new
    // one behind.
    runWizard(2, false);
    EXPECT_EQ(Goals().Count(), 3) << "the wizard added nothing";
    runWizard(3, true);
    EXPECT_EQ(Names(viewer), (QStringList{"Bulk", "Cut", "Daily Goal", "Rest"})) << "adding deletes nothing";
    EXPECT_FALSE(Top<Popup>()) << "only a first run explains the list";
    // Renamed so that the next Bulk can be told from this one, which has to go with the rest.
    Goal("Bulk")->SetDisplayName("Old Bulk");
    User().SetVirgin(true);
    runWizard(2, true);
    EXPECT_EQ(Names(viewer), QStringList{"Bulk"});
    // The new goal has all seven days, so it is today's as well.
    EXPECT_EQ(User().NutritionGoal(), Goal("Bulk"));
    ASSERT_TRUE(Top<Popup>());
    EXPECT_EQ(Top<Popup>()->Title(), "Information");
    Press(1);

    viewer.ResetGoals();
    Settle();
    Press(1);
    EXPECT_EQ(Top<NutritionGoalViewerWindow>(), &viewer);
}

TEST_F(GoalViewerTest, AnAddedGoalIsListedOnlyOnceSaved)
{
    NutritionGoalViewerWindow& viewer = OpenViewer();
    viewer.AddNewGoal();
    Settle();
    NutritionGoalEditor* editor = Top<NutritionGoalEditor>();
    ASSERT_TRUE(editor);
    EXPECT_TRUE(editor->IsNewGoal());
    Back();
    EXPECT_EQ(Top<NutritionGoalViewerWindow>(), &viewer);
    EXPECT_EQ(Names(viewer), QStringList{"Daily Goal"});

    viewer.AddNewGoal();
    Settle();
    // The day is in the goal before Save and has to be there still once the row is listed.
    Top<NutritionGoalEditor>()->DayToggle(1);
    Top<NutritionGoalEditor>()->CaloriesChanged(1700);
    Top<NutritionGoalEditor>()->Save();
    Settle();
    EXPECT_EQ(Names(viewer), (QStringList{"Daily Goal", "My Nutrition Profile"}));
    EXPECT_EQ(Row(viewer, "My Nutrition Profile")->DayStates()[1], "active");

    Row(viewer, "Daily Goal")->EditButtonTapped();
    Settle();
    ASSERT_TRUE(Top<NutritionGoalEditor>());
    // Compares pointers: the editor works on the listed goal itself, not on a copy.
    EXPECT_EQ(Top<NutritionGoalEditor>()->Goal(), m_daily);
    EXPECT_FALSE(Top<NutritionGoalEditor>()->IsNewGoal());
}

} // namespace
