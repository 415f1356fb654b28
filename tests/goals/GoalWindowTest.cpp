/*
 * Checks the goal window, which works out calories from the user's body data and splits them into
 * carbs, fat and protein. Tables of cases feed it a body, typed grams or slider moves and compare
 * the result with worked values. Other tests walk through the calculator's dialogs in their order:
 * sex, height, birth month and year, current weight, goal weight, activity and estimate. The
 * answers stay in the window until Save, except the first day's weight, which goes into the day's
 * log at once.
 */
#include "backend/account/FitnessUser.h"
#include "backend/services/SaveSystem.h"
#include "driver/Items.h"
#include "goals/GoalFixture.h"
#include "model/diary/DayLog.h"
#include "model/diary/NutritionProfile.h"

namespace {

using GoalWindowTest = GoalFixture;

TEST_F(GoalWindowTest, RecommendsTheGoalWeightsIntakeWithinAFloorAndACap)
{
    // The floor is no fixed number: the second case is raised to 1450 with a factor of 1, while
    // the same body gets 1700 in the calculator's test with activity row 1.
    struct Case {
        const char* what;
        bool male;
        float inches;
        int age;
        float pounds;
        float goalPounds;
        float multiplier;
        int recommended;
    };
    // 1.35 x 1750 is 2362.5 in single precision, which goes to the even 2362.
    const Case cases[] = {
        {"losing, above the floor", true, 68, 30, 200, 180, 1.35f, 2362},
        {"losing, up to the floor", false, 64, 40, 250, 150, 1, 1450},
        {"gaining, down to the cap", true, 68, 30, 100, 300, 1, 1700},
        {"within 5 lb, no floor", true, 68, 30, 150, 145, 1, 1600},
    };
    for (const Case& c : cases) {
        SetBody(c.male, c.inches, c.age, c.pounds, c.goalPounds, c.multiplier);
        GoalWindow& window = OpenGoalWindow();
        EXPECT_EQ(window.GetCalculatedCalories(), c.recommended) << c.what;
        EXPECT_EQ(window.Multiplier(), c.multiplier) << c.what;
    }
}

TEST_F(GoalWindowTest, TheCalculatorEstimatesTheDaysAndTakesItsGoal)
{
    struct Case {
        int sex; // The dialog's button: 1 is "Male".
        const char* inches;
        const char* birthYear;
        const char* pounds;
        const char* goalPounds;
        int activity;
        const char* calories;
        const char* message;
    };
    const int year = DateTime::Now().Year();
    // The cases keep plain pointers to these texts, so the arrays need names that live as long as
    // the table; a temporary would be gone before the loop.
    const QByteArray thirty = QByteArray::number(year - 30), forty = QByteArray::number(year - 40),
                     twentyFive = QByteArray::number(year - 25);
    const Case cases[] = {
        {1, "68", thirty, "200", "180", 2, "2362", "each day you'll reach your goal in 79 days!"},
        // Gaining adds 0.2: 1.55.
        {1, "70", twentyFive, "140", "160", 2, "2635", "each day you'll reach your goal in 101 days!"},
        // 1586 is raised to the floor.
        {2, "64", forty, "250", "150", 1, "1700", "each day you'll reach your goal in 333 days!"},
        {1, "68", thirty, "150", "150", 0, "1600", "calories you should be able to maintain your weight easily."},
    };
    for (const Case& c : cases) {
        GoalWindow& window = OpenGoalWindow();
        window.StartCalculator();
        Settle();
        ASSERT_EQ(Top<Popup>()->Message(), "Select your gender...");
        Press(c.sex);
        ASSERT_TRUE(Top<HeightPopup>());
        // 5 ft 5 in is offered in each pass, although the earlier ones typed other heights:
        // without Save the answers do not reach the user.
        EXPECT_EQ(QStringList({Top<HeightPopup>()->FeetInput, Top<HeightPopup>()->InchesInput}),
                  QStringList({"5", "5"}));
        // Typed as inches alone; the 1 that follows is the birth month.
        Enter(c.inches);
        Enter("1");
        Enter(c.birthYear);
        Enter(c.pounds);
        ASSERT_TRUE(Top<NumberPopupText>()->Message().startsWith("Enter your goal weight. We recomment "));
        Enter(c.goalPounds);
        // Row 2 is the factor 1.35, and 1.35 x 1750 gives 2362. With the 0.2 for gaining, 1.55 x
        // 1700 is 2635.
        Choose(c.activity);
        ASSERT_TRUE(Top<Popup>());
        EXPECT_EQ(Top<Popup>()->Title(), "Estimate");
        EXPECT_TRUE(Top<Popup>()->Message().endsWith(c.message)) << qPrintable(Top<Popup>()->Message());
        EXPECT_TRUE(Top<Popup>()->Message().contains(c.calories)) << c.calories;
        // The window has the new calories while the estimate is still open, before its button is
        // pressed.
        EXPECT_EQ(window.CalorieText(), c.calories);
        EXPECT_TRUE(window.IsDirty());
        Press(1);
    }
}

TEST_F(GoalWindowTest, MetricAnswersKeepTheHeightAndWeightsThatWereConfirmed)
{
    // 69 inches are 175.26 cm, and 175 cm are 68.9 inches: cut short, a confirmed height would lose an inch.
    SetBody(true, 69.4f, 30, 150, 140);
    // Changes what the dialogs show and take; the user's own values stay in inches and pounds.
    User().SetUsesMetric(true);
    GoalWindow& window = OpenGoalWindow();
    window.StartCalculator();
    Settle();
    Press(1);
    ASSERT_TRUE(Top<HeightPopup>());
    // The dialog starts from whole inches: 69.4 becomes 69, or 175.26 cm, shown as 175.
    EXPECT_EQ(Top<HeightPopup>()->CMInput, "175");
    Confirm();
    EXPECT_EQ(window.Height(), 69);
    // Birth month, birth year and current weight are accepted as offered.
    Confirm();
    Confirm();
    Confirm();
    EXPECT_EQ(Top<NumberPopupText>()->StartingValue, 64); // 140 lb
    Enter("64");
    // 64 kg are 141.1 lb, so typing the very number that was offered for 140 lb still moves the
    // goal weight.
    EXPECT_NEAR(window.GoalWeight(), 141.1f, 0.01f);
    Back(); // No activity: the wizard ends there.
    EXPECT_EQ(Top<GoalWindow>(), &window);

    window.Save();
    Settle();
    // Storing the window's 69 would lose the fraction.
    EXPECT_EQ(User().HeightInInches(), 69.4f); // Untouched by the calculator.
    EXPECT_NEAR(User().GoalWeightInLbs(), 141.1f, 0.01f);
    EXPECT_EQ(User().UserGender(), "Male");
    EXPECT_FALSE(Top<GoalWindow>());

    // A height that the calculator changed is stored.
    GoalWindow& again = OpenGoalWindow();
    again.StartCalculator();
    Settle();
    Press(2);
    Enter("160");
    // 160 cm are 62.99 inches, which round to 63; cut short they would be 62.
    EXPECT_EQ(again.Height(), 63);
    // Ends the calculator at the birth month; the sex and height given so far are kept.
    Back();
    again.Save();
    Settle();
    EXPECT_EQ(User().HeightInInches(), 63);
    EXPECT_EQ(User().UserGender(), "Female");
}

TEST_F(GoalWindowTest, TheFirstDaysWeightFollowsTheCalculator)
{
    // The log follows the calculator on the user's first day, so the test makes sure of that
    // first.
    ASSERT_EQ(User().DayCount(), 1);
    GoalWindow& window = OpenGoalWindow();
    window.StartCalculator();
    Settle();
    Press(1);
    Confirm();
    Confirm();
    Confirm();
    Enter("180");
    // Written as soon as the weight is confirmed, before the goal weight is answered or anything
    // saved.
    EXPECT_EQ(User().CurrentLog()->WeightRecord(), 180);
    EXPECT_TRUE(User().CurrentLog()->Dirty());
}

TEST_F(GoalWindowTest, TheCalculatorsSaveUploadsTheWeightThatTheFirstDayAlreadyHoldsAndTheSex)
{
    // Cleared so that the sex read at the end must have come from the calculator.
    User().SetUserGender("");
    User().SetHeightInInches(65);
    TheDevice().SetReachable(true);
    SignIn();
    Settle();
    const QString email = ConvertAccount();
    // Has to differ from the 200 typed later, or the upload could not be seen.
    ASSERT_EQ(User().StoredCurrentWeightInLbs(), 150);
    Driver& app = OpenWindow();
    OpenGoalWindow();
    app.ScrollTo("@CalculatorButton");
    app.Tap("@CalculatorButton");
    app.Tap("Female");
    // The height in feet and inches.
    const QList<QQuickItem*> feet = Items::Matching(app.Window(), "@FeetInput", false);
    ASSERT_FALSE(feet.isEmpty());
    EXPECT_EQ(Items::TextOf(feet.front()), "5");
    EXPECT_EQ(Items::TextOf(Items::Matching(app.Window(), "@InchesInput", false).value(0)), "5");
    for (int confirmed = 0; confirmed < 3; ++confirmed) // height, birth month and year
        app.Key("Enter");
    app.See("Current Weight");
    app.Type("200");
    app.Key("Enter");
    // The log already holds 200 here. A Save that looked for a difference from the log would find
    // none and leave the stored weight at 150.
    EXPECT_EQ(User().CurrentLog()->WeightRecord(), 200);
    // Accepts the goal weight that is offered.
    app.Key("Enter");
    app.Tap("Never / Rarely");
    app.Tap("OK");
    app.ScrollTo("@SaveButton");
    app.Tap("@SaveButton");
    Settle();
    EXPECT_EQ(User().StoredCurrentWeightInLbs(), 200);

    // Another device of the account, as friends do, reads what the server holds.
    Launch(true, "second");
    SignIn(email);
    // Read after a restart, so the values are those that this device loads again.
    Relaunch(true, "second");
    EXPECT_EQ(User().StoredCurrentWeightInLbs(), 200);
    EXPECT_EQ(User().UserGender(), "Female");
}

TEST_F(GoalWindowTest, ASliderTakesItsShareFromTheOthersInTurn)
{
    GoalWindow& window = OpenGoalWindow();
    window.CaloriesChanged(2000);
    // The moves build on each other, so their order matters. From 40 / 20 / 40, fat at 40 makes
    // 120, and protein gives the 20.
    struct Move {
        const char* slider;
        float value;
        float carbs, fat, protein;
    };
    // Fat gives first, then protein, then carbs.
    const Move moves[] = {
        {"fat", 40, 40, 40, 20},   {"protein", 30, 40, 30, 30}, {"carbs", 30, 30, 40, 30},
        {"carbs", 40, 40, 30, 30}, {"carbs", 90, 90, 0, 10},    {"fat", 33.3f, 67, 33.3f, 0},
    };
    for (const Move& move : moves) {
        // Carbs going from 40 to 90 are 50 too much: fat gives all its 30 and protein the other
        // 20. When carbs drop by 10, fat takes them.
        window.SlideTo(move.slider, move.value);
        EXPECT_NEAR(window.Percent(GoalCalculator::Carbs), move.carbs, 0.01f) << move.slider << move.value;
        EXPECT_NEAR(window.Percent(GoalCalculator::Fat), move.fat, 0.01f) << move.slider << move.value;
        EXPECT_NEAR(window.Percent(GoalCalculator::Protein), move.protein, 0.01f) << move.slider << move.value;
        // QLatin1String compares the text, where == on two C strings would compare pointers. At 40
        // / 30 / 30 the grams are 800 / 4, 600 / 9 and 600 / 4.
        if (move.slider == QLatin1String("carbs") && move.value == 40) {
            EXPECT_EQ(window.GramLabels(), (QStringList{"200g", "67g", "150g"}));
        }
    }
    // The last move takes protein's 10 and then 23 from carbs. They end on 67, not 66.7, so the
    // shares add up to 100.3.
    EXPECT_EQ(window.PercentLabels(), (QStringList{"67%", "33%", "0%"}));
}

TEST_F(GoalWindowTest, TypedGramsMakeTheCaloriesAndTheShares)
{
    struct Case {
        int carbs, fat, protein;
        const char* calories;
        float carbShare, fatShare, proteinShare;
    };
    const Case cases[] = {
        {150, 67, 150, "1803", 33.3f, 33.4f, 33.3f},
        {50, 67, 150, "1403", 14.3f, 43.0f, 42.8f},
        // Nothing to share: no division by a goal of 0.
        {0, 0, 0, "0", 0, 0, 0},
    };
    for (const Case& c : cases) {
        GoalWindow& window = OpenGoalWindow();
        window.SetCarbGoal();
        Settle();
        EXPECT_EQ(Top<NumberPopupText>()->Message(), "Enter Carb Goal");
        Enter(QString::number(c.carbs));
        // The shares are compared after all three amounts are set, because each amount counts
        // towards the calories that the shares are taken from.
        window.FatSet(c.fat);
        window.ProteinSet(c.protein);
        EXPECT_EQ(window.CalorieText(), c.calories);
        EXPECT_NEAR(window.Percent(GoalCalculator::Carbs), c.carbShare, 0.05f) << c.calories;
        EXPECT_NEAR(window.Percent(GoalCalculator::Fat), c.fatShare, 0.05f) << c.calories;
        EXPECT_NEAR(window.Percent(GoalCalculator::Protein), c.proteinShare, 0.05f) << c.calories;
        EXPECT_EQ(window.GramLabel(GoalCalculator::Carbs), QString::number(c.carbs) + "g");
    }
}

TEST_F(GoalWindowTest, EachEditionHasItsDefaultSplit)
{
    // At 2000 kcal the grams read back as shares: 25, 156 and 125 g are 5, 70 and 25 %. The
    // edition with two cases splits differently for a goal weight below and above the current 150
    // lb.
    struct Case {
        const char* edition;
        float goalPounds;
        QStringList grams;
    };
    const Case cases[] = {
        {"Zolvi", 140, {"25g", "156g", "125g"}},
        {"Quandel", 140, {"100g", "133g", "100g"}},
        {"Tressin", 140, {"100g", "111g", "150g"}},
        {"Tressin", 160, {"200g", "67g", "150g"}},
        // Any other product keeps the sliders: the goal's 40 / 20 / 40.
        {"Ildrun", 140, {"200g", "44g", "200g"}},
    };
    for (const Case& c : cases) {
        // Edition and body are set before the split is reset, as it depends on both.
        UIManager::AppID = c.edition;
        SetBody(true, 68, 30, 150, c.goalPounds);
        GoalWindow& window = OpenGoalWindow();
        window.CaloriesChanged(2000);
        window.ResetSliders();
        EXPECT_EQ(window.GramLabels(), c.grams) << c.edition << c.goalPounds;
    }
}

TEST_F(GoalWindowTest, LeavingWithChangesAsksWhetherToStoreThem)
{
    const NutritionGoalPtr today = User().NutritionGoal();
    for (const int answer : {Popup::No, Popup::Yes}) {
        // Puts the body back for each pass, so both answers start from the same values.
        SetBody(true, 68, 30, 150, 140);
        GoalWindow& window = OpenGoalWindow();
        window.StartCalculator();
        Settle();
        Press(2);
        // Height, birth month, birth year and current weight are accepted; the number typed after
        // them is the goal weight.
        Confirm();
        Confirm();
        Confirm();
        Confirm();
        Enter("170");
        Back(); // The activity list.
        window.CaloriesChanged(2500);
        Back(); // The window's own back key.
        ASSERT_TRUE(Top<Popup>());
        EXPECT_EQ(Top<Popup>()->Message(), "Would you like to to save your changes?");
        Press(answer);
        EXPECT_FALSE(Top<GoalWindow>());
        EXPECT_EQ(User().GoalWeightInLbs(), answer == Popup::Yes ? 170 : 140);
        EXPECT_EQ(User().UserGender(), answer == Popup::Yes ? "Female" : "Male");
        // The goals are records of their own, which this window never writes.
        EXPECT_EQ(User().NutritionGoal(), today);
        // Even after Yes the goal keeps its calories, although 2500 was typed.
        EXPECT_EQ(today->CalorieGoal(), 1586);
    }
    OpenGoalWindow();
    Back();
    EXPECT_FALSE(Top<GoalWindow>()) << "nothing to ask about";
}

TEST_F(GoalWindowTest, OpensWithTheRecommendationUntilItWasShown)
{
    SetBody(true, 68, 30, 200, 180, 1.35f);
    GoalWindow& window = OpenGoalWindow(true);
    ASSERT_TRUE(Top<Popup>());
    EXPECT_EQ(Top<Popup>()->Message(), "Based on your settings we recommend a daily goal of 2362 calories.");
    // Cleared once the recommendation is shown, before it is answered.
    EXPECT_FALSE(User().RecommendCalorieChange());
    Press(3);
    // Button 3 takes the recommendation into the window, where it still has to be saved.
    EXPECT_EQ(window.CalorieText(), "2362");
    EXPECT_TRUE(window.IsDirty());
}

TEST_F(GoalWindowTest, ALegacyProfileIsNamedRenamedAndDeleted)
{
    NutritionProfile stored;
    stored.Name = "Mine";
    stored.CalorieGoal = 2000;
    // As an earlier version left it: this one only ever empties the list.
    if (FitnessUser::Instance)
        FitnessUser::Instance->Set("NutritionProfileData", stored.ConvertToString(), true);
    SaveSystem::SetString("NutritionProfileData", stored.ConvertToString());
    // The name clash below depends on this profile having been read.
    ASSERT_EQ(User().NutritionProfiles().size(), 1u);
    GoalWindow& window = OpenGoalWindow();
    EXPECT_FALSE(window.IsProfileShown());
    // A profile is stored, but none is selected yet.
    window.ChangeProfile();
    Settle();
    EXPECT_FALSE(Top<Popup>()) << "nothing to change without a profile";

    // An empty optional asks for a new profile, which needs a name first.
    window.ProfileSelected(std::nullopt);
    Settle();
    ASSERT_TRUE(Top<StringPopup>());
    EXPECT_EQ(Top<StringPopup>()->Title(), "Enter Profile Name");
    // The stored profile has this name, so the window asks again instead of making a second one.
    Top<StringPopup>()->SetText("Mine");
    Press(1);
    ASSERT_TRUE(Top<StringPopup>());
    EXPECT_EQ(Top<StringPopup>()->Message(), "That name already exists. Please pick a new one.");
    Top<StringPopup>()->SetText("Cut");
    Press(1);
    EXPECT_TRUE(window.IsProfileShown());
    EXPECT_EQ(window.ProfileName(), "Cut");
    // The new profile takes the user's current calories, not the 2000 of the stored one.
    EXPECT_EQ(window.Profile()->CalorieGoal, User().CalorieGoal());
    EXPECT_TRUE(window.IsDirty());

    // An empty name changes nothing.
    window.ChangeProfile();
    Settle();
    EXPECT_EQ(Top<Popup>()->Message(), "What would you like to do with Cut?");
    // Button 3 renames, and the dialog starts with the present name.
    Press(3);
    EXPECT_EQ(Top<StringPopup>()->Text(), "Cut");
    Top<StringPopup>()->SetText("");
    Press(1);
    EXPECT_EQ(window.ProfileName(), "Cut");

    window.ChangeProfile();
    Settle();
    // Button 2 deletes the profile, and the window closes with it.
    Press(2);
    EXPECT_FALSE(Top<GoalWindow>());
}

} // namespace
