/*
 * Tests the progress screen at three depths: its text and scoring rules alone, the window over a
 * diary built in the sandbox, and the whole app driven by taps. Most window tests start the diet,
 * set the first day with BeginDiary, fill days with LogDay and then Open the screen, which builds
 * its report from the logs present at that moment. Later changes to the diary show after a
 * refresh, a change of view or a turn of the screen. The user, the logs and the food database are
 * shared singletons, so helpers that are called twice in one test work on the same objects. The
 * last test adds a backend and a proxy, to load days that are not on the device.
 */
#include "goals/stats/StatsWindow.h"

#include "backend/services/SaveSystem.h"
#include "diet/navigation/Toolbar.h"
#include "driver/fixtures/DietSandbox.h"
#include "driver/tools/SampleDiary.h"
#include "goals/stats/StatsDays.h"
#include "model/diary/FastLogManager.h"
#include "model/diary/FoodLogManager.h"
#include "model/food/BodyUnits.h"
#include "model/food/CustomFood.h"
#include "model/food/FoodDatabase.h"
#include "model/user/LocalUser.h"
#include "support/DrawnFrame.h"
#include "support/FaultyProxy.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/layout/OrientationDetector.h"

namespace {

/// The diet scene with a diary to report on. Today is Saturday 2026-03-07; the test food has 500 kcal, 50 g carbs,
/// 20 g fat and 30 g protein a serving.
class StatsScreen : public DietSandbox {
protected:
    static LocalUser& User() { return *LocalUser::Instance; }
    static FoodLogManager& Logs() { return *FoodLogManager::Instance; }
    static UIManager& Stack() { return *UIManager::ManagerInstance; }
    // Counts from the calendar date without its time, so that AddHours(20) on the result means
    // eight in the evening of that day.
    static DateTime DaysAgo(int days) { return DateTime::Today().CalendarDate().AddDays(-days); }

    /// Makes the diary begin so many days before today, with a log on that day unless told otherwise.
    static void BeginDiary(int daysAgo, bool withLog = true)
    {
        // The first day is stored apart from the logs. Passing withLog = false therefore gives a
        // diary that has begun but has no log on its first day.
        SaveSystem::SetDate("FirstDayLogDate", DaysAgo(daysAgo));
        if (withLog)
            Logs().CreateLog(DaysAgo(daysAgo), true);
    }

    static FoodPtr TestFood()
    {
        // Reuses the food once it is registered. Entries made by different calls then share one
        // object, and a change to its figures reaches the days that already contain it.
        if (const FoodPtr food = FoodDatabase::Instance->FindBaseFoodByID("stats-test"))
            return food;
        const auto food = std::make_shared<CustomFood>();
        food->SetID("stats-test");
        food->SetDisplayName("Test Stew");
        food->SetCalories(500);
        food->SetCarbs(50);
        food->SetFat(20);
        food->SetProtein(30);
        food->SetDirty(true);
        FoodDatabase::Instance->AddObject(food);
        return food;
    }

    /// A day with so many servings of the test food, and the weight when given.
    static DayLogPtr LogDay(int daysAgo, float servings, float weight = 0)
    {
        const DayLogPtr log = Logs().CreateLog(DaysAgo(daysAgo), true);
        if (servings > 0) {
            EatenFood entry(TestFood(), servings, {});
            entry.MealLabel = "Lunch";
            log->AddFood(entry);
        }
        // A weight of 0 leaves the record untouched, so a day can be logged without a point for
        // the weight chart.
        if (weight > 0)
            log->SetWeightRecord(weight);
        log->SetDirty(true);
        return log;
    }

    static StatsWindow& Open()
    {
        StatsWindow* screen = Stack().Push<StatsWindow>();
        // The frames let the pushed screen finish opening before a test reads it. The reference is
        // for use while the screen stays on the stack; tests that pop it call Open again.
        StepFrames(2);
        return *screen;
    }

    // Expects a dialog to be the top screen, so Dismiss has to run before the window beneath is
    // used again.
    static QString Shown() { return Top<DialogState>().Message(); }
    static void Dismiss()
    {
        Top<Popup>().ButtonPressed(1);
        StepFrames(2);
    }
};

/// The rules without a screen, in the sandbox's locale.
class StatsRules : public Sandbox {};

TEST_F(StatsRules, ScoresTheGramGoalsAndGivesAVerdict)
{
    // The weights are 0.4 for carbs and 0.3 each for protein and fat, and going over a goal lowers
    // its part to goal / eaten. The third row gives 0.4 x 100 / 120 + 0.3 x 100 / 200 + 0.3 x 35 /
    // 70 = 0.633, shown as 63%. Eating below a goal costs nothing.
    const struct {
        float carbs, carbGoal, protein, proteinGoal, fat, fatGoal;
        const char* text;
    } scores[]{
        {100, 100, 100, 100, 30, 35, "100%"},
        // 120 g is not below 110 % of 100 g: 0.4 x 100 / 120 + 0.3 + 0.3.
        {120, 100, 100, 100, 30, 35, "93%"},
        {120, 100, 200, 100, 70, 35, "63%"},
        // A goal below 1 g is always kept.
        {500, 0, 500, 0.5f, 500, 0, "100%"},
        {0, 0, 0, 0, 0, 0, "100%"},
    };
    for (const auto& one : scores)
        EXPECT_EQ(StatsWindowReport::ComplianceText(StatsWindowReport::Compliance(
                      one.carbs, one.carbGoal, one.protein, one.proteinGoal, one.fat, one.fatGoal)),
                  one.text)
            << one.carbs << " " << one.protein << " " << one.fat;
    EXPECT_FLOAT_EQ(StatsWindowReport::NutrientCompliance(120, 100), 100.0f / 120);
    // 109 g is still below 110 % of the goal and scores in full. From there the score drops at
    // once instead of sliding down from 1.
    EXPECT_EQ(StatsWindowReport::NutrientCompliance(109, 100), 1);
    EXPECT_EQ(StatsWindowReport::NutrientCompliance(500, 0), 1);

    const QString great = "Keep going! You're doing great!";
    const QString eyeOnIt = "Great job with your goals! Keep an eye on your tressin though.";
    const QString adjust = "Looks like something isn't working, do you need to adjust your goals?";
    // The rows sit on both sides of the limits. A person who wants to lose may stand 4 lb above
    // the start but not 5; one who wants to gain may stand 1 lb below it but not 2. Within those
    // limits a score of 80 is praised and 79.9 is not.
    const struct {
        float score, start, current, goal;
        QString text;
    } verdicts[]{
        {85, 200, 205, 180, adjust}, {85, 200, 204, 180, great},  {50, 200, 190, 180, eyeOnIt},
        {80, 150, 149, 170, great},  {85, 150, 148, 170, adjust}, {79.9f, 150, 160, 170, eyeOnIt},
    };
    for (const auto& one : verdicts)
        EXPECT_EQ(StatsWindowReport::Verdict(one.score, one.start, one.current, one.goal), one.text)
            << one.score << " " << one.current;
}

TEST_F(StatsRules, ListsTheDatesWithoutAUsableLogAsRanges)
{
    const auto march = [](int day) { return DateTime(2026, 3, day); };
    // Today, the 7th, always counts as logged.
    EXPECT_EQ(StatsWindowReport::MissingDates({march(1), march(2), march(5)}, march(1), march(7)),
              "3/3/2026 to 3/4/2026, 3/6/2026, ");
    // Covers the gap before the first logged date as well as the one after it. The list ends on
    // the 6th because today is not counted as missing.
    EXPECT_EQ(StatsWindowReport::MissingDates({march(4)}, march(1), march(7)),
              "3/1/2026 to 3/3/2026, 3/5/2026 to 3/6/2026, ");
    EXPECT_EQ(StatsWindowReport::MissingDates({}, march(6), march(7)), "3/6/2026, ");
    // A log of today in the range, as when tomorrow's log is being shown, leaves no backwards gap.
    EXPECT_EQ(StatsWindowReport::MissingDates({march(5), march(6), march(7)}, march(5), march(7)), "");
    EXPECT_EQ(StatsWindowReport::MissingDates({march(5), march(6), march(7), march(8)}, march(5), march(7)), "");

    // Equal ends collapse to one date. The trailing comma and space belong to each piece, which
    // lets the pieces be joined by simply appending them.
    EXPECT_EQ(StatsWindowReport::DateRangeBetween(march(3), march(3)), "3/3/2026, ");
}

TEST_F(StatsRules, ReadsTheHighestBloodSugarOfTheNotes)
{
    // Entries are split by ▲ and the fields of an entry by ■, in the order value, heading, type.
    // The first and last entries here are readings, 120 and 131.5, and the higher one is returned.
    EXPECT_EQ(StatsWindowReport::BloodSugar("120■B. SUGAR■NUMBER▲Slept well■NOTE■STRING▲131.5■B. SUGAR■NUMBER"),
              131.5f);
    // A reading that is no number counts as 0; a number under another heading is no reading.
    EXPECT_EQ(StatsWindowReport::BloodSugar("high■B. SUGAR■NUMBER▲140■NOTE■STRING"), 0);
    // The heading must match in full, and an entry that is just the heading has no value to read.
    // The result -1 means no reading, which keeps it apart from the 0 of an unreadable one.
    EXPECT_EQ(StatsWindowReport::BloodSugar("140■B. SUGAR LEVEL▲B. SUGAR"), -1);
    EXPECT_EQ(StatsWindowReport::BloodSugar(""), -1);
}

TEST_F(StatsScreen, EstimatesWhenTheGoalWeightIsReached)
{
    StartDiet();
    StatsWindowReport::Estimate losing;
    losing.goalWeightInLbs = 150;
    losing.currentWeightInLbs = 180;
    losing.averageCalories = 1500;
    losing.maintenanceCalories = 2000;
    // The deficit is the distance between intake and maintenance, here 2000 - 1500, and carries no
    // sign. EstimateText takes it and the goal date as given.
    losing.deficit = 500;
    losing.calorieGoal = 1800;
    losing.goalDate = DateTime(2026, 6, 2);
    losing.narrow = false;
    const QString text = StatsWindowReport::EstimateText(losing);
    EXPECT_TRUE(text.startsWith("Based on your BMR of 2000 as well as your average daily intake of 1500 calories, you "
                                "should reach your desired goal weight of 150"))
        << text;
    EXPECT_TRUE(text.contains(" in June of 2026.\n\nBMR is calculated")) << text;
    EXPECT_FALSE(text.contains("Remember"));
    // Narrow selects the text with the reminder at its end, and the wide text must not contain it.
    losing.narrow = true;
    EXPECT_TRUE(StatsWindowReport::EstimateText(losing).endsWith("set smaller goals or adjust your calories."));

    const QString adjust = "Looks like something isn't working, do you need to adjust your goals?";
    // A row changes the figures that pick the message. An intake of 500 against a goal of 2000 is
    // called far below, while 1500 against 2500 is not and falls through to the check of
    // direction. A gap of 50 kcal counts as maintaining.
    const struct {
        float goal, current;
        int average, maintenance, deficit, calorieGoal;
        QString start;
    } cases[]{
        {5, 180, 1500, 2000, 500, 1800, "You can set your Goal Weight in Menu -> Settings."},
        {150, 180, 1950, 2000, 50, 1800, "You are eating just the right amount to maintain your weight."},
        {150, 180, 500, 2000, 1500, 2000, "Your avg. daily caloric intake (500) is far below your current goal (2000"},
        // Eating above maintenance while wanting to lose, and below it while wanting to gain, reaches no goal.
        {150, 180, 2600, 2000, 600, 1800, adjust},
        {200, 180, 1500, 2000, 500, 2500, adjust},
        {200, 180, 2600, 2000, 600, 2500, "Based on your BMR of 2000"},
    };
    for (const auto& one : cases) {
        // Starts from a copy, so one row's figures never reach the next. The copy still has narrow
        // set, which does not matter here because just the beginning of the text is compared.
        StatsWindowReport::Estimate estimate = losing;
        estimate.goalWeightInLbs = one.goal;
        estimate.currentWeightInLbs = one.current;
        estimate.averageCalories = one.average;
        estimate.maintenanceCalories = one.maintenance;
        estimate.deficit = one.deficit;
        estimate.calorieGoal = one.calorieGoal;
        EXPECT_TRUE(StatsWindowReport::EstimateText(estimate).startsWith(one.start))
            << StatsWindowReport::EstimateText(estimate).toStdString();
    }
}

TEST_F(StatsScreen, AveragesTheCountedDaysAndListsTheMissingOnes)
{
    StartDiet();
    BeginDiary(40);
    LogDay(20, 2);
    LogDay(10, 1);
    // An empty log is a missed day. It raises the missed count and its date, 2/27, falls inside a
    // listed gap.
    LogDay(8, 0);
    // A fast begun the day before counts the day as kept without food.
    FastLogManager::Instance->AddObject(std::make_shared<FastLog>(DaysAgo(7).AddHours(20), 16));
    LogDay(6, 0);
    // Water alone counts the day, with nothing eaten.
    LogDay(5, 0)->SetWaterDrankCups(3);

    StatsWindow& stats = Open();
    EXPECT_EQ(stats.StatView(), StatsWindow::Show30Days);
    EXPECT_FALSE(stats.IsEmpty());
    // Three days are counted, those 20, 10 and 5 days ago: (1000 + 500 + 0) / 3 = 500. Leaving out
    // the water day would give 750, and counting the fast would give 375.
    EXPECT_EQ(stats.CaloriesEatenText(), "500");
    EXPECT_EQ(stats.CaloriesLabel(), "Avg. Calories");
    EXPECT_EQ(stats.CarbsEatenText(), "50 g");
    EXPECT_EQ(stats.FatEatenText(), "20 g");
    EXPECT_EQ(stats.ProteinEatenText(), "30 g");
    EXPECT_EQ(stats.ProteinLabel(), "Avg. Protein");
    EXPECT_EQ(stats.MissedDaysText(), "1");
    EXPECT_EQ(stats.TotalDaysPassedText(), "30");
    EXPECT_EQ(stats.MissingDayReport(),
              "2/4/2026 to 2/14/2026, 2/16/2026 to 2/24/2026, 2/26/2026 to 2/28/2026, 3/3/2026 to 3/6/2026, ");
    // The ends are the first and last usable days. The day 40 days ago lies outside the range, and
    // the water day, March 2, closes it.
    EXPECT_EQ(stats.DisclaimerText(), "This report includes logs between 02/15/26 and 03/02/26.");
    EXPECT_EQ(stats.CurrentDateText(), "Monday, March 2, 2026");
    // The shares of energy: 200, 180 and 120 of 500 kcal.
    EXPECT_EQ(stats.CarbsPercentageText, "40%");
    EXPECT_EQ(stats.FatPercentageText, "36%");
    EXPECT_EQ(stats.ProteinPercentageText, "24%");
    ASSERT_EQ(stats.TressinPieChart->YValues().size(), 3);
    EXPECT_FLOAT_EQ(stats.TressinPieChart->YValues()[0], 0.4f);
    EXPECT_EQ(stats.MacroGoalsComplianceText(), "100%");
    EXPECT_EQ(stats.AverageCalories(), 500);

    // The help shows the list as often as asked, without doubling it.
    for (int time = 0; time < 2; ++time) {
        stats.HelpButtonPressed();
        EXPECT_EQ(Shown(), "Missing Log Dates...\r\n\n" + stats.MissingDayReport()
                               + "\r\n\nYou can add missing days by adding food to those days.");
        Dismiss();
    }

    // ToggleView takes an index: 0 is 90 days and 2 is 7 days. The choice is also written to the
    // user as the page to open next time.
    stats.ToggleView(2);
    EXPECT_EQ(stats.StatView(), StatsWindow::Show7Days);
    EXPECT_EQ(User().LastProgressPage(), "7 Days");
    EXPECT_EQ(stats.TotalDaysPassedText(), "7");
    // The water day is the one counted day left in this range, so the average is 0 kcal. Shares of
    // 0 cannot be worked out, hence the dashes and the note in place of the pie.
    EXPECT_EQ(stats.CaloriesEatenText(), "0");
    EXPECT_EQ(stats.MissedDaysText(), "0");
    EXPECT_EQ(stats.CarbsPercentageText, "--%");
    EXPECT_FALSE(stats.PieNote().isEmpty());
    EXPECT_EQ(stats.MissingDayReport(), "2/28/2026, 3/3/2026 to 3/6/2026, ");

    stats.ToggleView(0);
    EXPECT_EQ(stats.StatView(), StatsWindow::Show90Days);
    // The range is cut to the age of the diary, 40 days instead of 90.
    EXPECT_EQ(stats.TotalDaysPassedText(), "40");
    // The first day has no food and no water: it is missed.
    EXPECT_EQ(stats.MissedDaysText(), "2");
    EXPECT_TRUE(stats.MissingDayReport().startsWith("1/26/2026 to 2/14/2026, ")) << stats.MissingDayReport();
}

TEST_F(StatsScreen, ADayWorkedOutAheadServesOnlyUntilWhatItIsReadFromChanges)
{
    StartDiet();
    BeginDiary(40);
    const DayLogPtr log = LogDay(5, 1, 140);
    // Refers by ID to a food that the database does not have yet. It adds no calories until the
    // last case registers that food.
    log->AddFood(EatenFood("stats-later", 1));
    struct Case {
        const char* change;
        std::function<void()> make;
        int calories;
        float protein;
        float weight;
        bool fasted;
        bool held;
    };
    // The cases build on each other, so their order matters and the expected figures are running
    // totals. Two servings at 10 g make the 20 g of protein, and the food that arrives last lifts
    // 1000 kcal to 1100. The held flag is true just for the case that changes nothing.
    const std::vector<Case> cases = {
        {"nothing", [] {}, 500, 30, 140, false, true},
        {"another entry", [&] { log->AddFood(EatenFood(TestFood(), 1, {})); }, 1000, 60, 140, false, false},
        {"the food's figures", [] { TestFood()->SetProtein(10); }, 1000, 20, 140, false, false},
        {"the weight written in place", [&] { log->SyncData().Set("WeightRecord", 150.0f); }, 1000, 20, 150, false,
         false},
        {"a fast begun the day before",
         [] { FastLogManager::Instance->AddObject(std::make_shared<FastLog>(DaysAgo(6).AddHours(20), 16)); }, 1000, 20,
         150, true, false},
        {"a food that came",
         [] {
             const auto food = std::make_shared<CustomFood>();
             food->SetID("stats-later");
             food->SetCalories(100);
             FoodDatabase::Instance->AddObject(food);
         },
         1100, 20, 150, true, false},
    };
    // As the app gathers them at a rest: only once it went through every log.
    StatsDays::GatherAheadInSlices(Stack());
    StepFrames(2);
    EXPECT_TRUE(StatsDays::Gathered());
    EXPECT_TRUE(StatsDays::Holds(log));
    for (const Case& test : cases) {
        SCOPED_TRACE(test.change);
        // Gathers again at the start of a case, so that a day no longer held afterwards can be
        // blamed on this case's change alone.
        StatsDays::GatherAhead();
        ASSERT_TRUE(StatsDays::Holds(log));
        test.make();
        EXPECT_EQ(StatsDays::Holds(log), test.held) << "Worked out anew after any change";
        EXPECT_EQ(StatsDays::Gathered(), test.held) << "Gathered again after any change";
        // Of works the day out again when the held one is stale and keeps the new result, which
        // the last check of the loop confirms.
        const StatsReport::Day day = StatsDays::Of(log);
        EXPECT_EQ(day.calories, test.calories);
        EXPECT_EQ(day.protein, test.protein);
        EXPECT_EQ(day.weightInLbs, test.weight);
        EXPECT_EQ(day.fasted, test.fasted);
        EXPECT_EQ(day.foods, log->FoodCount());
        EXPECT_TRUE(StatsDays::Holds(log));
    }
    // The report reads what the day now holds.
    StatsWindow& stats = Open();
    // The day is now marked as fasted but has food, and it is still counted. An empty fast would
    // be left out of the average.
    EXPECT_EQ(stats.AverageCalories(), 1100);
    EXPECT_EQ(stats.ProteinEatenText(), "20 g");
}

TEST_F(StatsScreen, ReportsTodayOnItsOwnAndRemembersTheChosenRange)
{
    StartDiet();
    BeginDiary(12);
    LogDay(3, 2);
    EatenFood entry(TestFood(), 1, {});
    User().CurrentLog()->AddFood(entry);

    User().SetLastProgressPage("7 Days");
    StatsWindow& stats = Open();
    EXPECT_EQ(stats.StatView(), StatsWindow::Show7Days);
    // Today's 500 kcal are not part of the 7 day average; with them it would be (1000 + 500) / 2 =
    // 750.
    EXPECT_EQ(stats.CaloriesEatenText(), "1000");
    EXPECT_EQ(stats.TotalDaysPassedText(), "7");

    stats.ToggleView(StatsWindow::TodayIndex);
    EXPECT_EQ(stats.StatView(), StatsWindow::ShowToday);
    EXPECT_EQ(stats.CaloriesEatenText(), "500");
    EXPECT_EQ(stats.CaloriesLabel(), "Calories Today");
    EXPECT_EQ(stats.CarbsLabel(), "Carbs Today");
    EXPECT_EQ(stats.CarbsPercentageText, "40%");
    EXPECT_EQ(stats.CurrentDateText(), "Saturday, March 7, 2026");
    // The days passed keep the figure of the view before.
    EXPECT_EQ(stats.TotalDaysPassedText(), "7");
    EXPECT_EQ(User().LastProgressPage(), StatsWindow::TodayName);

    // Coming back restores each remembered view and leaves what is remembered alone.
    for (const QString page : {"90 Days", "Today", "30 Days"}) {
        User().SetLastProgressPage(page);
        Stack().Pop();
        StepFrames(2);
        StatsWindow& again = Open();
        EXPECT_EQ(User().LastProgressPage(), page);
        EXPECT_EQ(again.StatView(), page == "90 Days"   ? StatsWindow::Show90Days
                                    : page == "30 Days" ? StatsWindow::Show30Days
                                                        : StatsWindow::ShowToday);
    }
}

TEST_F(StatsScreen, ItsSharesReadAsThePieLabelsThem)
{
    StartDiet();
    BeginDiary(3);
    // 44, 90 and 40 kcal of 174: shares whose second decimal would show on the pie alone.
    const auto food = std::make_shared<CustomFood>();
    food->SetID("stats-shares");
    food->SetDisplayName("Trail Mix");
    food->SetCalories(174);
    food->SetCarbs(11);
    food->SetFat(10);
    food->SetProtein(10);
    food->SetDirty(true);
    FoodDatabase::Instance->AddObject(food);
    EatenFood entry(food, 1, {});
    User().CurrentLog()->AddFood(entry);
    User().SetLastProgressPage("Today");

    const StatsWindow& stats = Open();
    const QStringList texts = {stats.CarbsPercentageText, stats.FatPercentageText, stats.ProteinPercentageText};
    // One decimal, with a zero dropped: 44 / 174 = 25.29 %, 90 / 174 = 51.72 % and 40 / 174 =
    // 22.99 %, which rounds to 23.0 and reads 23%.
    EXPECT_EQ(texts, QStringList({"25.3%", "51.7%", "23%"}));
    const auto& slices = stats.TressinPieChart->Slices();
    ASSERT_EQ(slices.size(), 3u);
    for (size_t i = 0; i < slices.size(); ++i)
        EXPECT_EQ(slices[i].text, texts[qsizetype(i)]);
}

TEST_F(StatsScreen, SaysWhenThereIsSomethingToReport)
{
    StartDiet();
    // A diary without a log on its first day. Begun two days ago it asks to come back tomorrow;
    // moved to yesterday, it names today.
    BeginDiary(2, false);
    StatsWindow& stats = Open();
    EXPECT_TRUE(stats.IsEmpty());
    EXPECT_EQ(stats.Day1DateText, "Check back on 3/8/2026!");

    BeginDiary(1, false);
    stats.Refresh();
    EXPECT_EQ(stats.Day1DateText, "Check back on 3/7/2026!");

    BeginDiary(50);
    // Food 45 days ago is outside the 7 days, so the screen stays empty although the diary is old
    // and has entries.
    LogDay(45, 1);
    stats.ToggleView(2);
    EXPECT_TRUE(stats.IsEmpty());
    EXPECT_EQ(stats.Day1DateText, "Please log food for at least 1 previous day to view your progress!");

    LogDay(4, 1);
    // Choosing the view that is already active builds the report again, which is how the new log
    // gets in.
    stats.ToggleView(2);
    EXPECT_FALSE(stats.IsEmpty());
}

TEST_F(StatsScreen, ShowsTheWeightsAndTakesNewOnes)
{
    StartDiet();
    BeginDiary(10);
    LogDay(10, 1, 182);
    LogDay(6, 1, 181.96f);
    LogDay(3, 1, 180);
    User().CurrentLog()->SetWeightRecord(179);
    User().SetStartWeightInLbs(182);
    User().SetCurrentWeightInLbs(179);
    User().SetGoalWeightInLbs(170);

    StatsWindow& stats = Open();
    EXPECT_EQ(stats.StartingWeightText(), "182 Lbs");
    EXPECT_EQ(stats.CurrentWeightText(), "179 Lbs");
    EXPECT_EQ(stats.GoalWeightText(), "170 Lbs");
    EXPECT_EQ(stats.WeightChangeValue(), "3 Lbs");
    EXPECT_EQ(stats.WeightChangeLabel(), "Total Weight Lost");
    // The first day, each later day of the range and the latest log; a short diary keeps even a tiny change.
    EXPECT_EQ(stats.MainAreaChart->XValues(), QStringList({"02/25", "03/01", "03/04", "03/07"}));
    // Chart values are rounded to one decimal, so 181.96 is drawn as 182. The point itself is kept
    // although it differs from the first by just 0.04 lb.
    EXPECT_EQ(stats.MainAreaChart->YValues(), QList<float>({182, 182, 180, 179}));
    EXPECT_EQ(stats.MainAreaChart->RightText(), "03/07");
    EXPECT_EQ(stats.MainChartDisclaimer, "Starting Weight and Current Weight\nincluded in Weight Graph");

    stats.CurrentWeightClicked();
    NumberPopupText& popup = Top<NumberPopupText>();
    EXPECT_EQ(popup.Min, 50);
    EXPECT_EQ(popup.Max, 999);
    EXPECT_EQ(popup.StartingValue, 179);
    EXPECT_EQ(popup.Label(), "Lbs");
    popup.SetText("186.5");
    popup.Complete();
    StepFrames(2);
    // 186.5 is 4.5 lb above the start of 182, still under the 5 lb at which the verdict changes.
    // The 187 entered below reaches it.
    EXPECT_EQ(User().CurrentWeightInLbs(), 186.5f);
    EXPECT_EQ(stats.WeightChangeValue(), "4.5 Lbs");
    EXPECT_EQ(stats.WeightChangeLabel(), "Total Weight Gained");
    EXPECT_EQ(stats.GoalsMessage(), "Keep going! You're doing great!");
    stats.CurrentWeightEntered(187);
    EXPECT_EQ(stats.GoalsMessage(), "Looks like something isn't working, do you need to adjust your goals?");

    User().SetUsesMetric(true);
    stats.GoalWeightClicked();
    NumberPopupText& metric = Top<NumberPopupText>();
    // In metric the popup's limits are converted and the number typed is read as kilograms, but
    // the user's weights stay stored in pounds. The 80 must therefore come back through
    // KGToPounds.
    EXPECT_FLOAT_EQ(metric.Min, BodyUnits::PoundsToKG(50));
    EXPECT_EQ(metric.Label(), "KG");
    metric.SetText("80");
    metric.Complete();
    StepFrames(2);
    EXPECT_FLOAT_EQ(User().GoalWeightInLbs(), BodyUnits::KGToPounds(80));
    EXPECT_EQ(stats.GoalWeightText(), "80 Kg");
    EXPECT_EQ(stats.MainAreaChart->Points().front().labelText, "KG");
}

TEST_F(StatsScreen, DropsUnchangedWeightsFromALongDiary)
{
    StartDiet();
    BeginDiary(40);
    Logs().GetLog(DaysAgo(40))->SetWeightRecord(150);
    // Day 10 lies more than 30 days below the number of logs; changes of less than 0.1 lb draw no point.
    for (int ago = 39; ago > 0; --ago)
        LogDay(ago, 1, ago == 31 ? 160 : ago == 20 ? 155 : 150.04f);
    User().CurrentLog()->SetWeightRecord(149);

    StatsWindow& stats = Open();
    // The first day and the latest log frame the chart even when the range starts later: 01/26 is
    // 40 days ago.
    EXPECT_EQ(stats.MainAreaChart->XValues(), QStringList({"01/26", "02/15", "02/16", "03/07"}));
    EXPECT_EQ(stats.MainAreaChart->YValues(), QList<float>({150, 155, 150, 149}));
}

TEST_F(StatsScreen, DatesOfTheWeightsCarryTheYearOnlyWhenTheyCrossOne)
{
    StartDiet();
    BeginDiary(70);
    Logs().GetLog(DaysAgo(70))->SetWeightRecord(160);
    LogDay(3, 1, 152);
    User().CurrentLog()->SetWeightRecord(150);

    StatsWindow& stats = Open();
    // 70 days before March 7 is December 27 of the year before. One such date puts the year on the
    // labels of 2026 as well, so the axis has a single format.
    EXPECT_EQ(stats.MainAreaChart->XValues(), QStringList({"12/27/25", "03/04/26", "03/07/26"}));
    EXPECT_EQ(stats.MainAreaChart->LeftText(), "12/27/25");
    EXPECT_EQ(stats.MainAreaChart->RightText(), "03/07/26");
}

TEST_F(StatsScreen, ChartsTheBloodSugarOfTheNotes)
{
    StartDiet();
    BeginDiary(12);
    LogDay(9, 1)->SetNotes("110■B. SUGAR■NUMBER");
    // Two readings on one day make one point, the higher: 126 and not 118. The note between the
    // separators is skipped, and the day logged without notes gets no point.
    LogDay(8, 1)->SetNotes("Tired■NOTE■STRING▲126■B. SUGAR■NUMBER▲118■B. SUGAR■NUMBER");
    LogDay(4, 1);
    LogDay(2, 1)->SetNotes("98■B. SUGAR■NUMBER");

    StatsWindow& stats = Open();
    stats.SetUpBloodSugarChart();
    EXPECT_EQ(stats.AreaChartType(), "Blood Sugar");
    // The first reading is labelled Start instead of with its date, 02/26.
    EXPECT_EQ(stats.MainAreaChart->XValues(), QStringList({"Start", "02/27", "03/05"}));
    EXPECT_EQ(stats.MainAreaChart->YValues(), QList<float>({110, 126, 98}));
    // The right end of the axis names the last reading.
    EXPECT_EQ(stats.MainAreaChart->RightText(), "03/05");
    EXPECT_EQ(stats.MainAreaChart->Points().back().labelText, "Lvl");
    EXPECT_EQ(stats.MainChartDisclaimer, "Today's Blood Sugar not included in Blood Sugar Graph");
    EXPECT_TRUE(stats.AreaNote().isEmpty());

    // The choice holds for the next report; one reading is drawn level up to the latest log.
    stats.ToggleView(2);
    EXPECT_EQ(stats.AreaChartType(), "Blood Sugar");
    // In the 7 days just the reading of 98 remains. Repeating it at the date of the latest log
    // gives the chart the second point it needs for a line.
    EXPECT_EQ(stats.MainAreaChart->XValues(), QStringList({"Start", "03/07"}));
    EXPECT_EQ(stats.MainAreaChart->YValues(), QList<float>({98, 98}));

    for (const DayLogPtr& log : Logs().GetLast07Logs())
        log->SetNotes({});
    stats.Refresh();
    // Without readings the chart holds two placeholder values of 100. They are not meant to be
    // seen: the chart is hidden and a note stands in its place.
    EXPECT_EQ(stats.MainAreaChart->YValues(), QList<float>({100, 100}));
    EXPECT_FALSE(stats.AreaChartShown());
    EXPECT_FALSE(stats.AreaNote().isEmpty());

    stats.SetUpWeightChart();
    EXPECT_EQ(stats.AreaChartType(), "Weight");
}

TEST_F(StatsScreen, RebuildsTheReportAfterTheScreenTurns)
{
    StartDiet();
    LogDay(3, 1);
    StatsWindow& stats = Open();
    EXPECT_EQ(stats.CaloriesEatenText(), "500");
    // Changes the diary behind the open report. The old 500 must stay until the delayed rebuild,
    // which proves that the signal schedules the work instead of doing it at once.
    LogDay(3, 1);
    // Two turns in a row rebuild once.
    for (int turn = 0; turn < 2; ++turn)
        emit OrientationDetector::Instance().orientationChanged(ScreenOrientation::Landscape);
    EXPECT_TRUE(stats.IsRefreshPending());
    EXPECT_EQ(stats.CaloriesEatenText(), "500");
    StepFrames(2);
    EXPECT_FALSE(stats.IsRefreshPending());
    EXPECT_EQ(stats.CaloriesEatenText(), "1000");
}

TEST_F(StatsScreen, SaysWhetherAFailedReportWasSent)
{
    StartDiet();
    LogDay(3, 1);
    for (const bool failed : {false, true}) {
        StatsWindow& stats = Open();
        // The argument says whether sending the error failed. With false the message adds that the
        // error was sent; with true it leaves that out.
        stats.Restart(failed);
        StepFrames(2);
        EXPECT_EQ(Top<Popup>().Title(), "Error");
        EXPECT_EQ(Shown(), failed ? "There was an error generating your progress report."
                                  : "There was an error generating your progress report. The error has been sent to "
                                    "our team for investigation.");
        Dismiss();
        // Closing the message leads to the home screen, so the next round has to open the window
        // again.
        EXPECT_EQ(Stack().CurrentState(), Stack().DefaultInstance());
    }
}

TEST_F(StatsScreen, LeavesForTheSettingsTheGoalsOrTheBeforeAndAfterWithoutComingBack)
{
    StartDiet();
    const struct {
        // Member pointers let one loop try the three ways out, each on a freshly opened window.
        void (StatsWindow::*push)();
        const char* screen;
    } cases[] = {
        {&StatsWindow::PushSettingsWindow, "SettingsMenu"},
        {&StatsWindow::PushNutritionGoalViewer, "NutritionGoalViewerWindow"},
        {&StatsWindow::PushBeforeAfter, "BeforeAfter"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.screen);
        (Open().*each.push)();
        StepFrames(2);
        // The before/after screen may put a message over itself.
        QStringList open;
        // Looks through the live screens instead of at the top one. This also shows that the
        // progress screen has left the stack, so closing the new screen cannot lead back to it.
        for (const UIState* screen : Stack().LiveScreens())
            open.append(screen->metaObject()->className());
        EXPECT_TRUE(open.contains(each.screen)) << open.join(", ").toStdString();
        EXPECT_FALSE(open.contains("StatsWindow"));
        // Clears the stack, so that a screen left by this round is not found in the next.
        Stack().PopToDefault();
        StepFrames(2);
    }
}

TEST_F(StatsScreen, OpensFromTheBottomBarAndGoesHomeWhenTappedAgain)
{
    Driver& app = OpenDiet();
    app.Tap("Progress");
    EXPECT_TRUE(qobject_cast<StatsWindow*>(Toolbar::Instance->CurrentState()));
    app.See("Your progress starts here");
    // The same button closes the screen it opened, back to the toolbar's default.
    app.Tap("Progress");
    EXPECT_EQ(Toolbar::Instance->CurrentState(), Toolbar::Instance->DefaultInstance());
}

TEST_F(StatsScreen, ShowsEveryRangeAndChartByTapping)
{
    Driver& app = OpenDiet();
    SeedSampleDiary();
    app.Tap("Progress");
    app.See("Avg. Calories");
    // The captions on the buttons are the names stored for the user, so one string serves for the
    // tap and for the check.
    for (const QString range : {"90 Days", "7 Days", "Today", "30 Days"}) {
        app.Tap(range);
        EXPECT_EQ(User().LastProgressPage(), range);
    }
    app.Tap("Today");
    app.See("Calories Today");
    app.Tap("7 Days");
    // The chart buttons and notes can lie below the visible part, hence the scrolling before the
    // taps and looks.
    app.ScrollTo("Blood Sugar");
    app.Tap("Blood Sugar");
    app.ScrollTo("Today's Blood Sugar not included in Blood Sugar Graph");
    app.See("Today's Blood Sugar not included in Blood Sugar Graph");
    app.ScrollTo("Weight");
    app.Tap("Weight");
    app.ScrollTo("included in Weight Graph");
    app.See("included in Weight Graph");
    app.Tap("Goal Date");
    app.See("Calculating Your Goals");
    // The message has to be closed before the help button beneath it can be tapped.
    app.Tap("OK");
    app.ScrollTo("@HelpButton");
    app.Tap("@HelpButton");
    app.See("Missing Log Dates...");
}

TEST_F(StatsScreen, ItsCardsStandApartOnTheFirstFrameThatShowsThemInTwoColumns)
{
    Driver& app = OpenDiet({1180, 820});
    SeedSampleDiary();
    // Set up before the tap, with a test for the frame to keep: the first in which DaysCard has a
    // size. Looking after the tap had settled would miss cards that overlap for just one frame.
    DrawnFrame frame(app.Window(), [](const DrawnFrame& drawn) { return !drawn["DaysCard"].isEmpty(); });
    app.Tap("Progress");
    ASSERT_TRUE(frame.Draw(app.Window()));
    EXPECT_EQ(frame.Overlaps({"SummaryCard", "GoalsInfoHolder", "ChartCard", "DaysCard"}), QStringList());
    // A right edge left of the other card's left edge proves that the cards are side by side.
    // Cards stacked in one column would also pass the overlap check.
    EXPECT_LT(frame["SummaryCard"].right(), frame["GoalsInfoHolder"].left()) << "two columns";
    EXPECT_TRUE(frame["SummaryCard"].contains(frame["TressinPieChart"]));
    EXPECT_TRUE(frame["ChartCard"].contains(frame["MainAreaChart"]));
}

TEST_F(StatsScreen, ItsCardsStandApartOnTheFirstFrameAfterTheWeightChangedInTheSettings)
{
    Driver& app = OpenDiet();
    SeedSampleDiary();
    app.Tap("Progress");
    app.Tap("@SettingsButton");
    app.Tap("@weight");
    // Selects the old weight so that typing replaces it; otherwise the digits would be added to
    // it.
    app.Key("Ctrl+A");
    app.Type("180");
    app.Tap("Done");
    // Created after the settings are done, so the frames watched are those of the return to the
    // progress screen.
    DrawnFrame frame(app.Window(), [](const DrawnFrame& drawn) { return !drawn["ChartCard"].isEmpty(); });
    app.Tap("Progress");
    ASSERT_TRUE(frame.Draw(app.Window()));
    EXPECT_EQ(frame.Overlaps({"SummaryCard", "GoalsInfoHolder", "ChartCard", "DaysCard"}), QStringList());
    EXPECT_TRUE(frame["SummaryCard"].contains(frame["TressinPieChart"]));
}

TEST_F(StatsScreen, FetchesTheOlderDaysForNinetyDays)
{
    StartDietOnline();
    for (const int ago : {80, 60, 45, 20, 3})
        LogDay(ago, 1);
    // Waits for the days to reach the backend before the account is converted, since the later
    // launches can get them from nowhere else.
    Settle();
    const QString email = ConvertAccount();

    FaultyProxy proxy;
    // The address must be set before the launch, so that the second device talks to the backend
    // through the proxy.
    m_serverUrl = proxy.Url();
    Launch(true, "second");
    SignIn(email);
    Relaunch(true, "second");
    // The day must be absent here, or the test would pass without loading anything.
    ASSERT_EQ(Logs().GetLog(DaysAgo(60)), nullptr);

    StatsWindow& stats = Open();
    stats.ToggleView(0);
    EXPECT_TRUE(stats.IsLoadingOlderDays());
    ASSERT_TRUE(RunUntil([&] { return !stats.IsLoadingOlderDays(); }, 60));
    EXPECT_EQ(stats.StatView(), StatsWindow::Show90Days);
    EXPECT_EQ(stats.CaloriesEatenText(), "500");
    // The range begins 80 days ago, on December 17, a day made on the first device. It can be
    // named just because the older logs have arrived.
    EXPECT_EQ(stats.DisclaimerText(), "This report includes logs between 12/17/25 and 03/04/26.");
    EXPECT_EQ(Stack().CurrentState(), &stats);

    // When the backend cannot answer, the report says that it holds only this device's days.
    Launch(true, "third");
    SignIn(email);
    Relaunch(true, "third");
    // Spoiled after signing in and relaunching, so that the failure hits the loading of older days
    // and not the start of the app.
    proxy.Spoil(FaultyProxy::ServerError, "GET", "classes/DayLog");
    StatsWindow& partial = Open();
    partial.ToggleView(0);
    ASSERT_TRUE(RunUntil([&] { return !partial.IsLoadingOlderDays(); }, 60));
    EXPECT_TRUE(Shown().startsWith("Your older days could not be loaded")) << Shown();
    // A failed load adds no older log, yet the 90 day view stays chosen and shows what the device
    // has.
    EXPECT_EQ(Logs().GetLog(DaysAgo(60)), nullptr);
    EXPECT_EQ(partial.StatView(), StatsWindow::Show90Days);
}

} // namespace
