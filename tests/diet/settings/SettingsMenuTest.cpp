/*
 * Opens the diet's settings and works its rows as a user would, then compares the text on the row
 * with the value kept in LocalUser. A tap flips a switch, moves to the next choice or pushes a
 * dialog, whose result goes back to the user's setting and the row. Body values are stored in
 * inches and pounds whatever unit is shown. Some tests relaunch the app to see that a value was
 * really stored.
 */
#include "diet/settings/SettingsMenu.h"

#include "daylog/meals/MealCreatorWindow.h"
#include "diet/navigation/Toolbar.h"
#include "driver/fixtures/DietSandbox.h"
#include "model/diary/FoodLogManager.h"
#include "model/user/LocalUser.h"
#include "support/ModelCheck.h"
#include "support/SignalCount.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/numbers/HeightPopup.h"

namespace {

// Starts the diet offline for each test and offers short helpers for rows and dialogs. Tests that
// need an account start it again online.
class DietSettings : public DietSandbox {
protected:
    void SetUp() override { StartDiet(); }

    static LocalUser& User() { return *LocalUser::Instance; }
    // Looks the row up by its key each time, since every Open builds new rows; a reference kept
    // across an Open would dangle.
    static SettingRow& Row(const QString& key) { return *SettingRow::FindVariable(key); }
    template <class T>
    static T* Top()
    {
        // Null when the window on top is of another type, which the tests also use to check that
        // no dialog is open.
        return qobject_cast<T*>(Toolbar::Instance->CurrentState());
    }

    // Closes whatever is open and builds a new menu, so its rows show the values that were set
    // just before.
    void Open()
    {
        Toolbar::Instance->PopToDefault();
        CheckModel(Toolbar::Instance->Push<SettingsMenu>()->Rows());
        Settle();
    }
    void Tap(const QString& key)
    {
        Row(key).Tapped();
        Settle();
    }
    void EnterNumber(const QString& text)
    {
        // A failed ASSERT leaves only this helper and not the calling test, but it prevents a call
        // through a null pointer.
        ASSERT_TRUE(Top<NumberPopupText>());
        Top<NumberPopupText>()->SetText(text);
        Top<NumberPopupText>()->Complete();
        Settle();
    }
    // Position counts from zero in the dialog's list, so 10 stands for the eleventh entry.
    void Choose(const QString& key, int position)
    {
        Tap(key);
        ASSERT_TRUE(Top<ListSelectionPopup>());
        Top<ListSelectionPopup>()->ChangeSelection(position);
        Top<ListSelectionPopup>()->Submit();
        Settle();
    }
};

TEST_F(DietSettings, SwitchesFlipTheirOwnSettingAndOutlastARestart)
{
    // Pairs the key of each row with the name under which its setting is stored.
    const std::map<QString, QString> switches{
        {"metric", "UsesMetric"},     {"useml", "UsesMLVolume"},       {"netcarbs", "UsesNetCarbs"},
        {"trackfiber", "TrackFiber"}, {"rollbank", "UsesRollingBank"}, {"breakfast", "RemindBreakfast"},
        {"lunch", "RemindLunch"},     {"dinner", "RemindDinner"},      {"snack", "RemindSnack"}};
    // Reads all the switches at once, so a tap that also changed a neighbour's setting would be
    // noticed.
    const auto stored = [&] {
        std::map<QString, bool> values;
        for (const auto& [key, setting] : switches)
            values[key] = User().Setting(setting).toBool();
        return values;
    };
    auto expected = stored();
    for (auto& [key, on] : expected) {
        // Opening the menu again also closes the popup that the "rollbank" switch, alone among
        // these, brings up.
        Open();
        Tap(key);
        on = !on;
        EXPECT_EQ(stored(), expected) << qPrintable(key);
        EXPECT_EQ(Top<Popup>() != nullptr, key == "rollbank") << qPrintable(key);
    }

    Relaunch(false);
    Open();
    for (const auto& [key, on] : expected)
        EXPECT_EQ(Row(key).MyBoolIndicator->IsOn(), on) << qPrintable(key);
}

TEST_F(DietSettings, ChangingUnitsRedrawsTheBodyRowsAndWritesNoneOfThem)
{
    // Shown as 6' 0" because 71.6 rounds to 72 inches, yet as 182 CM because 71.6 × 2.54 = 181.86.
    // Converting the rounded height would give 183.
    User().SetHeightInInches(71.6f);
    User().SetRecommendCalorieChange(false);
    User().SetUsesHealthKitWithVormacks(true);
    Open();
    EXPECT_EQ(Row("height").ValueField(), "6' 0\"");
    EXPECT_EQ(Row("weight").ValueField(), "150 Lbs");

    Tap("metric");
    EXPECT_EQ(Row("height").ValueField(), "182 CM");
    EXPECT_EQ(Row("weight").ValueField(), "68.04 KG");
    EXPECT_EQ(Row("goalweight").ValueField(), "63.5 KG");
    // Still the exact pounds: had the redrawn row written its 68.04 KG back, the value would have
    // drifted.
    EXPECT_EQ(User().CurrentWeightInLbs(), 150);
    EXPECT_FALSE(User().RecommendCalorieChange());
    EXPECT_TRUE(User().UsesHealthKitWithVormacks());
}

TEST_F(DietSettings, BodyValuesAreTypedInTheUsersUnits)
{
    User().SetUsesMetric(true);
    Open();
    Tap("height");
    Top<HeightPopup>()->CMInput = "180";
    Top<HeightPopup>()->Submit();
    // 180 / 2.54 = 70.87 inches; likewise 60 kilograms are stored as 132.28 pounds and 70 as
    // 154.32.
    EXPECT_NEAR(User().HeightInInches(), 70.87, 0.01);
    Tap("goalweight");
    EnterNumber("60");
    EXPECT_NEAR(User().GoalWeightInLbs(), 132.28, 0.01);
    Tap("weight");
    EnterNumber("70");
    EXPECT_NEAR(User().CurrentLog()->WeightRecord(), 154.32, 0.01);

    Tap("weight");
    // An empty entry is answered with a popup and leaves the earlier weight in place.
    EnterNumber("");
    ASSERT_TRUE(Top<Popup>());
    EXPECT_EQ(Row("weight").ValueField(), "70 KG");
}

TEST_F(DietSettings, GenderIsNotSetUntilChosenAndThenStored)
{
    // Tries a low and a high goal weight, because neither may lead the row to assume a gender.
    for (const float goalWeight : {100.0f, 200.0f}) {
        User().SetGoalWeightInLbs(goalWeight);
        Open();
        EXPECT_EQ(Row("gender").ValueField(), "Not set") << goalWeight;
    }
    EXPECT_EQ(User().UserGender(), "");
    // The first tap goes from unset to "Male", the next one to "Female"; no dialog is involved.
    Tap("gender");
    EXPECT_EQ(User().UserGender(), "Male");
    Open();
    EXPECT_EQ(Row("gender").ValueField(), "Male");
    Tap("gender");
    EXPECT_EQ(User().UserGender(), "Female");
    Relaunch(false);
    Open();
    EXPECT_EQ(Row("gender").ValueField(), "Female");
}

TEST_F(DietSettings, BirthDateAsksForTheMonthAndThenAPastYear)
{
    Open();
    // 2026 is refused and the earlier date stays, while 1899 is raised to 1900. The order matters,
    // as the second case expects the date left by the first.
    for (const auto& [typed, shown] : {std::pair{"1985", "11/1985"}, {"2026", "11/1985"}, {"1899", "11/1900"}}) {
        Choose("age", 10);
        EnterNumber(typed);
        EXPECT_EQ(Row("age").ValueField(), shown);
    }
}

TEST_F(DietSettings, ExerciseLevelsMapToMultipliers)
{
    for (const auto& [multiplier, label] :
         {std::pair{1.0f, "Rarely"}, {1.3f, "Light"}, {1.35f, "Medium"}, {1.525f, "Heavy"}}) {
        User().SetExerciseMultiplier(multiplier);
        Open();
        EXPECT_EQ(Row("exercise").ValueField(), label);
        // Showing the label must not write a multiplier back.
        EXPECT_EQ(User().ExerciseMultiplier(), multiplier);
    }

    // With the import on, the row names it in place of a level, and the multiplier reads 1.01
    // until a level is chosen. Choosing one turns the import off.
    User().SetUsesVormackImport(true);
    Open();
    EXPECT_EQ(Row("exercise").ValueField(), "Import from Vormack");
    EXPECT_EQ(User().ExerciseMultiplier(), 1.01f);
    Choose("exercise", 2);
    EXPECT_EQ(User().ExerciseMultiplier(), 1.35f);
    EXPECT_FALSE(User().UsesVormackImport());
}

TEST_F(DietSettings, OnlyANewWindowOfDaysRebuildsTheRecentFoods)
{
    Open();
    // Counts from here on, so that rescans made while the menu opened are left out.
    const SignalCount rescans(FoodLogManager::Instance.data(), &FoodLogManager::recentFoodsRescanned);
    // The counts add up over the passes. Typing 30 changes nothing and causes no rescan; 14 and 0
    // each cause one, and 0 is shown as "Off".
    for (const auto& [typed, count] : {std::pair{"30", 0}, {"14", 1}, {"0", 2}}) {
        Tap("hiddendays");
        EnterNumber(typed);
        EXPECT_EQ(rescans.count, count) << typed;
    }
    EXPECT_EQ(Row("hiddendays").ValueField(), "Off");
}

TEST_F(DietSettings, AWholeNumberIsOfferedAndTypedWithoutADecimalPart)
{
    Open();
    for (const QString typed : {"14", "30"}) {
        Tap("hiddendays");
        ASSERT_TRUE(Top<NumberPopupText>());
        EXPECT_EQ(Top<NumberPopupText>()->Text(), Row("hiddendays").ValueField());
        // The validator takes both arguments by reference, hence the variables. Invalid means that
        // the field refuses the text while it is being typed, not just on completion.
        QString fraction = "12.5";
        int position = 0;
        EXPECT_EQ(Top<NumberPopupText>()->Validator()->validate(fraction, position), QValidator::Invalid);
        EnterNumber(typed);
        EXPECT_EQ(Row("hiddendays").ValueField(), typed);
    }
}

TEST_F(DietSettings, RemindersStandInTheOrderInWhichTheyGoOff)
{
    Open();
    const QStringList reminders{"breakfast", "lunch", "dinner", "snack"};
    QStringList order;
    // Starts at midnight, and each reminder must be strictly later than the one before it.
    QTime previous(0, 0);
    for (const SettingRow* row : Top<SettingsMenu>()->findChildren<SettingRow*>()) {
        if (!reminders.contains(row->VariableName))
            continue;
        // The hint itself is parsed, with "At" as literal text, so the order is checked against
        // the times that the user sees.
        const QTime time = QTime::fromString(row->Hint, "'At' h AP");
        ASSERT_TRUE(time.isValid()) << qPrintable(row->Hint);
        EXPECT_GT(time, previous) << qPrintable(row->TitleField);
        previous = time;
        order.append(row->VariableName);
    }
    EXPECT_EQ(order, QStringList({"breakfast", "lunch", "snack", "dinner"}));
}

TEST_F(DietSettings, AChoiceOfThreeNamesTheSettingAndMarksWhatHoldsNow)
{
    Open();
    // The choice is both the number of the button to press and the number expected as current when
    // the dialog opens again.
    const struct {
        QString key;
        QString title;
        int choice;
        QString shown;
    } cases[] = {{"themeMode", "Theme", 2, "Dark Mode"}, {"calendarformat", "Date Format", 3, "yyyy/mm/dd"}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.key.toStdString());
        Tap(each.key);
        ASSERT_TRUE(Top<Popup>());
        EXPECT_EQ(Top<Popup>()->Title(), each.title);
        EXPECT_EQ(Top<Popup>()->Current(), 1);
        Top<Popup>()->ButtonPressed(each.choice);
        Settle();
        EXPECT_EQ(Row(each.key).ValueField(), each.shown);

        Tap(each.key);
        EXPECT_EQ(Top<Popup>()->Current(), each.choice);
        // Pressing the choice that already holds closes the dialog, so the next pass finds the
        // menu on top.
        Top<Popup>()->ButtonPressed(each.choice);
        Settle();
    }
}

TEST_F(DietSettings, EmailConsentNeedsAnEmailAccount)
{
    Open();
    // The refused tap has to leave both the setting and its indicator as they were, or the row
    // would show a consent that was never stored.
    const bool before = User().AllowEmailsFromOrbisk();
    Tap("allowemails");
    ASSERT_TRUE(Top<Popup>());
    EXPECT_EQ(Top<Popup>()->Title(), "Please Sign In");
    EXPECT_EQ(User().AllowEmailsFromOrbisk(), before);
    EXPECT_EQ(Row("allowemails").MyBoolIndicator->IsOn(), before);

    StartDietOnline();
    ConvertAccount();
    Open();
    // Read again because the online start may bring another value than the one before.
    const bool consent = User().AllowEmailsFromOrbisk();
    Tap("allowemails");
    EXPECT_EQ(User().AllowEmailsFromOrbisk(), !consent);
}

TEST_F(DietSettings, AutocorrectIsKeptWithTheAccountAndReachesTheMealCreator)
{
    StartDietOnline();
    Open();
    EXPECT_EQ(Row("autocorrect").ValueField(), "Disabled");
    Tap("autocorrect");
    EXPECT_TRUE(User().UseAutocorrectOnInput());
    EXPECT_EQ(Row("autocorrect").ValueField(), "Enabled");
    // The meal creator takes the setting up when it is opened, so it is pushed only after the tap.
    EXPECT_TRUE(Toolbar::Instance->Push<MealCreatorWindow>()->UsesAutocorrect());
}

TEST_F(DietSettings, AFirstSetUpHasItsTitleOverTheRowsAndADoneButton)
{
    Driver& app = OpenWindow();
    // Set after the push, so the open window has to follow the change and swap its title for the
    // introduction.
    Toolbar::Instance->Push<SettingsMenu>()->FirstStartUp = true;
    app.See("Please enter your information below.");
    app.Gone("Settings");
    app.Tap("Done");
    EXPECT_FALSE(Top<SettingsMenu>());

    // A menu opened in the ordinary way afterwards has its usual title back, as the flag belongs
    // to the one window.
    Open();
    EXPECT_EQ(Top<SettingsMenu>()->TitleText, "Settings");
    Top<SettingsMenu>()->AddProfileHelp();
    ASSERT_TRUE(Top<Popup>());
    EXPECT_EQ(Top<Popup>()->Title(), "Nutrition Goals");
}

} // namespace
