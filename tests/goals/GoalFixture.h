/*
 * Gives the goal tests a running diet scene and short ways to set up a body, store goals, open
 * screens and answer dialogs. The helpers share the toolbar, the user and the goal manager, and
 * look up the dialog on top by its type when they act. Those that open or answer something call
 * Settle before returning, so that the next lookup sees the new top state.
 */
#pragma once

#include "diet/navigation/Toolbar.h"
#include "driver/fixtures/DietSandbox.h"
#include "goals/editor/NutritionGoalEditor.h"
#include "goals/viewer/NutritionGoalViewerWindow.h"
#include "goals/window/GoalWindow.h"
#include "model/diary/NutritionGoalManager.h"
#include "model/user/LocalUser.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/numbers/HeightPopup.h"

/// The diet scene of a returning user, with the goal screens and their dialogs at hand. The clock stands on Saturday.
class GoalFixture : public DietSandbox {
protected:
    void SetUp() override
    {
        StartDiet();
        User().SetRecommendCalorieChange(false);
    }
    // The edition is global and outlives the test, so it goes back to what it was when the fixture
    // was constructed.
    void TearDown() override { UIManager::AppID = m_edition; }

    static LocalUser& User() { return *LocalUser::Instance; }
    static NutritionGoalManager& Goals() { return *NutritionGoalManager::Instance; }
    // Null when the state on top is of another type, so tests also use it to check that a screen
    // has closed. Derived classes match too: Press finds a StringPopup as a Popup.
    template <class T>
    static T* Top()
    {
        return qobject_cast<T*>(Toolbar::Instance->CurrentState());
    }

    /// Whole years on the first of January, as the formulas count them.
    static void SetBody(bool male, float inches, int age, float pounds, float goalPounds, float multiplier = 1)
    {
        User().SetUserGender(male ? "Male" : "Female");
        User().SetHeightInInches(inches);
        User().SetBirthMonth(1);
        User().SetBirthYear(DateTime::Now().Year() - age);
        User().SetCurrentWeightInLbs(pounds);
        User().SetGoalWeightInLbs(goalPounds);
        User().SetExerciseMultiplier(multiplier);
        // Last, so the flag ends up off whatever the setters above do to it.
        User().SetRecommendCalorieChange(false);
    }

    /// The recommendation comes first only when asked for.
    GoalWindow& OpenGoalWindow(bool recommend = false)
    {
        // Clears what an earlier pass of a loop left open.
        Toolbar::Instance->PopToDefault();
        Settle();
        // Has to be set before Push, because the window looks at it while opening.
        User().SetRecommendCalorieChange(recommend);
        GoalWindow* window = Toolbar::Instance->Push<GoalWindow>();
        Settle();
        window->AllowUpdates();
        return *window;
    }
    // Pushes onto whatever is open, so Back returns to that screen. For a new goal the callers
    // have already added it to the manager.
    NutritionGoalEditor& Edit(const NutritionGoalPtr& goal, bool newGoal = false)
    {
        NutritionGoalEditor* editor = Toolbar::Instance->Push<NutritionGoalEditor>();
        editor->Initialize(goal, newGoal);
        Settle();
        editor->AllowUpdates();
        return *editor;
    }
    NutritionGoalViewerWindow& OpenViewer()
    {
        Toolbar::Instance->PopToDefault();
        Settle();
        auto* viewer = Toolbar::Instance->Push<NutritionGoalViewerWindow>();
        Settle();
        return *viewer;
    }
    /// A stored goal of these grams, on these days.
    static NutritionGoalPtr AddGoal(const QString& name, int calories, float carbs, float fat, float protein,
                                    const QString& days = "0000000")
    {
        const auto goal = std::make_shared<NutritionGoal>();
        goal->SetDisplayName(name);
        // Stored as given; the calories need not match the grams.
        goal->SetCalorieGoal(calories);
        goal->SetCarbGoal(carbs);
        goal->SetFatGoal(fat);
        goal->SetProteinGoal(protein);
        // Seven characters from Sunday to Saturday, 1 for a day on which the goal applies.
        goal->SetScheduledDays(days);
        Goals().AddObject(goal);
        goal->SetDirty(true);
        return goal;
    }
    // The first goal of this name, or null. Names may repeat, so a test has to keep them apart
    // itself.
    static NutritionGoalPtr Goal(const QString& name)
    {
        for (const NutritionGoalPtr& goal : Goals().GetAll()) {
            if (goal->DisplayName() == name)
                return goal;
        }
        return nullptr;
    }

    // Answers to the dialog on top; a height is typed in inches or centimetres.
    void Enter(const QString& number)
    {
        if (HeightPopup* height = Top<HeightPopup>()) {
            (User().UsesMetric() ? height->CMInput : height->InchesInput) = number;
            // With no feet the inches count alone: 68 means 0 ft 68 in.
            height->FeetInput = "0";
            height->Submit();
            Settle();
            return;
        }
        // A failed ASSERT leaves just this helper; the calling test goes on.
        ASSERT_TRUE(Top<NumberPopupText>()) << "no number dialog";
        Top<NumberPopupText>()->SetText(number);
        Top<NumberPopupText>()->Complete();
        Settle();
    }
    /// Confirms what the number dialog offers.
    void Confirm()
    {
        if (HeightPopup* height = Top<HeightPopup>()) {
            height->Submit();
            Settle();
            return;
        }
        ASSERT_TRUE(Top<NumberPopupText>()) << "no number dialog";
        Top<NumberPopupText>()->Complete();
        Settle();
    }
    void Press(int position)
    {
        ASSERT_TRUE(Top<Popup>()) << "no dialog";
        Top<Popup>()->ButtonPressed(position);
        Settle();
    }
    void Choose(int row)
    {
        ASSERT_TRUE(Top<ListSelectionPopup>()) << "no list";
        // Submit takes the row that is selected, so the selection comes first. Rows count from 0.
        Top<ListSelectionPopup>()->ChangeSelection(row);
        Top<ListSelectionPopup>()->Submit();
        Settle();
    }
    void Back()
    {
        Toolbar::Instance->BackPressed();
        Settle();
    }

private:
    QString m_edition = UIManager::AppID;
};
