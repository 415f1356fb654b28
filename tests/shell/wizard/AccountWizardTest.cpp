/*
 * Takes the first-run wizard from its body questions to the stored nutrition goal, without a
 * network. Begin opens the wizard, Answer walks it to the goal page, and the tests then leave by
 * the next step or the back button and read the goals from the manager. The height, weight and
 * birth date dialogs are tested on the wizard's first page. Page order matters: the calorie page
 * is used only after the earlier answers are given.
 */
#include "shell/wizard/AccountWizard.h"

#include "base/AppInfo.h"
#include "driver/fixtures/DietSandbox.h"
#include "model/diary/DayLog.h"
#include "model/diary/NutritionGoalManager.h"
#include "model/user/LocalUser.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/Popup.h"
#include "ui/dialogs/numbers/HeightPopup.h"

namespace {

/// A first run without a network, at the wizard's first page.
class AccountWizardTest : public DietSandbox {
protected:
    void Begin(const QString& edition = "Tressin")
    {
        // The edition doubles as the device name, so the editions do not share a diary. The reboot
        // comes after the product name is set, so that the start scene runs under it.
        Launch(false, edition);
        AppInfo::Current().ProductName = edition;
        SceneManager::Instance().Reboot();
        StepFrames();
        Settle();
        m_wizard = Top<AccountWizard>();
        ASSERT_TRUE(m_wizard);
    }

    /// Answers up to the last page, for someone of 5' 5" and 150 lb.
    CaloriePace& Answer(float goalWeight, const QString& plan)
    {
        User().SetHeightInInches(65);
        User().SetGoalWeightInLbs(goalWeight);
        m_wizard->NextStep();
        // A title that matches no button selects nothing, and no message here says so.
        for (DietPlanButton* button : m_wizard->Plans()) {
            if (button->TitleField() == plan)
                m_wizard->SelectDietPlan(button);
        }
        m_wizard->NextStep();
        m_wizard->SelectExerciseLevel("Light");
        m_wizard->NextStep();
        EXPECT_EQ(m_wizard->CurrentPage(), AccountWizard::GoalSetup);
        return *m_wizard->Calories();
    }

    void Enter(const QString& number)
    {
        // The popup needs its frames before it can be found on top. It has to be a number popup,
        // since Top gives null for another type.
        StepFrames();
        Top<NumberPopupText>()->SetText(number);
        Top<NumberPopupText>()->Complete();
    }

    /// Each goal as "name calories/carbs/fat/protein".
    static QStringList Goals()
    {
        QStringList goals;
        for (const auto& goal : NutritionGoalManager::Instance->GetAll()) {
            goals << QString("%1 %2/%3/%4/%5")
                         .arg(goal->DisplayName())
                         .arg(goal->CalorieGoal())
                         .arg(goal->CarbGoal())
                         .arg(goal->FatGoal())
                         .arg(goal->ProteinGoal());
        }
        // Sorting frees the expectations from the order in which the manager holds the goals.
        goals.sort();
        return goals;
    }

    // The current screen as a T, or null when it is of another type.
    template <class T>
    static T* Top()
    {
        return qobject_cast<T*>(UIManager::ManagerInstance->CurrentState());
    }
    static LocalUser& User() { return *LocalUser::Instance; }

    // Turns null by itself when the wizard is destroyed, as a plain pointer would not.
    QPointer<AccountWizard> m_wizard;
};

TEST_F(AccountWizardTest, TheGoalIsStoredAndTheNextStartSkipsTheWizard)
{
    Begin();
    Answer(140, "Track Tressin");
    m_wizard->NextStep();
    m_wizard->NextStep(); // A double tap.
    AwaitDiet();

    Relaunch(false, "Tressin");
    // The grams fit shares of 40, 20 and 40 percent at 4, 9 and 4 calories a gram: 1586 * 0.4 / 4
    // = 158.6, shown as 159, and 1586 * 0.2 / 9 = 35.2, shown as 35.
    EXPECT_EQ(Goals(), QStringList{"Daily Goal 1586/159/35/159"});
    EXPECT_TRUE(User().NutritionGoal());
    EXPECT_EQ(User().ExerciseMultiplier(), 1.175f);
}

TEST_F(AccountWizardTest, APlanWithTwoGoalsScalesBothByTheTypedCalories)
{
    Begin();
    Answer(140, "Easy Weekends").CaloriesChanged(2000);
    m_wizard->NextStep();
    // The typed 2000 is the average of the week: five days of 1900 and two of 2250 make 14000,
    // which is 7 * 2000.
    EXPECT_EQ(Goals(), (QStringList{"Weekday 1900/190/42/190", "Weekend 2250/225/50/225"}));
    AwaitDiet();
    EXPECT_EQ(User().CalorieGoal(), 2250); // It is Saturday.
}

TEST_F(AccountWizardTest, TheOtherEditionsEndWithAGoalThatKeepsTheAnswersHoweverTheMessageIsClosed)
{
    for (const QString edition : {"Zolvi", "Quandel"}) {
        Begin(edition);
        Answer(140, "Low Carb").CaloriesChanged(1800);
        m_wizard->NextStep();
        ASSERT_TRUE(Top<Popup>());
        EXPECT_EQ(Top<Popup>()->Title(), "Default Goal Created");
        // One edition closes the message by its button and the other by the back key; both ways
        // must go on to the diet scene with the same goal.
        if (edition == u"Zolvi")
            Top<Popup>()->ButtonPressed(1);
        else
            UIManager::ManagerInstance->BackPressed();
        AwaitDiet();
        // The grams fit shares of 5, 60 and 35 percent. Carbs come to 22.5 and protein to 157.5,
        // and both halves go to the even number, 22 and 158.
        EXPECT_EQ(Goals(), QStringList{"Daily Goal 1800/22/120/158"});
        EXPECT_EQ(User().CalorieGoal(), 1800);
        // Day 1 keeps the calories of its goal, on which every later bank builds.
        EXPECT_EQ(User().CurrentLog()->CalorieGoal(), 1800) << qPrintable(edition);
        Relaunch(false, edition);
        EXPECT_EQ(User().CurrentLog()->CalorieGoal(), 1800) << qPrintable(edition);
    }
}

TEST_F(AccountWizardTest, LeavingWithoutAnswersGivesAGoalThatKeepsTheWeight)
{
    Begin();
    // Without a goal weight the step is refused and the page stays, so the back press below leaves
    // from the first page.
    m_wizard->NextStep();
    EXPECT_EQ(m_wizard->CurrentPage(), AccountWizard::UserInfo);
    EXPECT_EQ(m_wizard->Body()->GoalWeightText(), "---");
    UIManager::ManagerInstance->BackPressed();
    AwaitDiet();
    EXPECT_EQ(Goals(), QStringList{"Daily Goal 1450/145/32/145"});
    EXPECT_EQ(User().CurrentLog()->CalorieGoal(), 1450);
}

TEST_F(AccountWizardTest, ThePaceScalesTheGoalButNeverATypedOne)
{
    Begin();
    CaloriePace& pace = Answer(140, "Track Tressin");
    pace.CaloriesChanged(1800);
    // The pace multiplies the typed figure: 1800 * 0.8 = 1440.
    pace.SliderChanged(0.8f);
    EXPECT_EQ(pace.CalorieGoal(), 1440);
    EXPECT_NEAR(pace.CalorieRadialFill(), 0.1, 1e-5);
    pace.CaloriesChanged(1100);
    EXPECT_TRUE(pace.EstimateText().contains("below 1200"));
    pace.CaloriesChanged(4000);
    EXPECT_TRUE(pace.EstimateText().contains("won't be able"));

    // A goal above the current 150 lb turns the plan from losing to gaining. Going back and
    // forward again makes the page take up the new weight before the baseline is read.
    User().SetGoalWeightInLbs(170);
    UIManager::ManagerInstance->BackPressed();
    m_wizard->NextStep();
    const int baseline = pace.CalorieGoal();
    EXPECT_EQ(pace.SpeedSliderTopText(), "Slower");
    pace.SliderChanged(1);
    // Whole-number arithmetic: the product comes first so that only the final fraction is dropped,
    // as in 1450 * 5 / 4 = 1812.
    EXPECT_EQ(pace.CalorieGoal(), baseline * 5 / 4);
    pace.SliderChanged(1.2f);
    pace.SetCalorieGoal();
    Enter("2400");
    EXPECT_EQ(pace.CalorieGoal(), 2400);
    // Typing a number puts the pace back to 1, so the 1.2 chosen just before does not scale the
    // 2400.
    EXPECT_EQ(pace.Pace(), 1);
}

TEST_F(AccountWizardTest, BodyAnswersAreConvertedAndChecked)
{
    Begin();
    BodyQuestions& body = *m_wizard->Body();
    body.SetMetric(true);
    body.ChangeCurrentWeight();
    Enter("80.5");
    // Weights are kept in pounds whatever the unit shown: 80.5 kg * 2.20462 = 177.47 lb.
    EXPECT_NEAR(User().CurrentWeightInLbs(), 177.47, 0.01);
    body.ChangeGoalWeight();
    // No goal weight is set yet, so the dialog starts from the current weight, converted back to
    // kilograms.
    EXPECT_NEAR(Top<NumberPopupText>()->StartingValue, 80.5, 0.01);
    Enter("75");
    EXPECT_EQ(body.GoalWeightText(), "75 KG");
    body.ToggleMetric();
    EXPECT_FALSE(body.IsMetric());
    EXPECT_EQ(body.GoalWeightText(), "165.3 Lbs");
    body.ToggleMetric();
    EXPECT_TRUE(User().UsesMetric());

    // The year 2026 is not taken as a birth year and 1996 is shown instead, while 1984 is kept.
    // The month is picked first, by an index from 0, and the year is asked for after it.
    for (const auto& [year, shown] : {std::pair{"2026", "03/1996"}, {"1984", "03/1984"}}) {
        body.ChangeBirthDate();
        EXPECT_EQ(Top<ListSelectionPopup>()->Labels().at(2), "March (03)");
        Top<ListSelectionPopup>()->ChangeSelection(2);
        Top<ListSelectionPopup>()->Submit();
        Enter(year);
        EXPECT_EQ(body.BirthDateText(), shown);
    }
}

TEST_F(AccountWizardTest, TheHeightDialogRoundsBeforeSplittingAndBoundsItsAnswer)
{
    Begin();
    const auto open = [this] {
        m_wizard->Body()->ChangeHeight();
        StepFrames();
        return Top<HeightPopup>();
    };
    User().SetHeightInInches(71.6f);
    HeightPopup* popup = open();
    // 71.6 inches are rounded to 72 and then split into 6 feet 0; splitting first would give 5
    // feet 12. In centimetres, 71.6 * 2.54 = 181.9, shown as 182.
    EXPECT_EQ((QStringList{popup->FeetInput, popup->InchesInput, popup->CMInput}), (QStringList{"6", "0", "182"}));
    UIManager::ManagerInstance->BackPressed();
    // Closing without submitting keeps the exact 71.6, not the rounded 72 that was shown.
    EXPECT_EQ(User().HeightInInches(), 71.6f);

    struct Case {
        QString feet, inches, centimetres;
        float expected;
    };
    // Inches above 11 carry over: 5 * 12 + 13 = 73. Empty fields give the lower bound of 1. 400 cm
    // / 2.54 = 157.48, and 3000 cm would be 1181 inches, so the upper bound of 1000 applies.
    for (const Case& c : {Case{"5", "13", "", 73}, {"", "", "", 1}, {"", "", "400", 157.48f}, {"", "", "3000", 1000}}) {
        User().SetUsesMetric(!c.centimetres.isEmpty());
        popup = open();
        popup->FeetInput = c.feet;
        popup->InchesInput = c.inches;
        popup->CMInput = c.centimetres;
        popup->Submit();
        EXPECT_NEAR(User().HeightInInches(), c.expected, 0.01);
    }
}

TEST_F(AccountWizardTest, TheHeightDialogLeavesTheFocusWhereThePersonPutsIt)
{
    Begin();
    User().SetHeightInInches(65);
    Driver& driver = OpenWindow();
    m_wizard->Body()->ChangeHeight();
    driver.Settle();
    // Settling first lets the dialog finish opening, so a focus that it sets late would show. The
    // typed 10 must replace only the inches: 5 feet 10 is 70.
    driver.Tap("@InchesInput");
    driver.Type("10");
    driver.Tap("Done");
    EXPECT_EQ(User().HeightInInches(), 70);
}

} // namespace
