/*
 * Builds reports from hand-made days and a person and checks the resulting figures and texts, with
 * no window or diary behind them. StatsReport::Build receives the days, the length of the range
 * and today's date as arguments, so the tests state the calendar themselves. A length of 0 asks
 * for today's report, which takes its totals from the person instead of averaging the days. The
 * last test covers EmptyText, the message for a diary that has nothing to report yet.
 */
#include "goals/stats/StatsReport.h"
#include "support/Sandbox.h"

namespace {

/// The report made from plain days, in the sandbox's locale. Today is Saturday 2026-03-07.
class StatsReportAlone : public Sandbox {
protected:
    static DateTime March(int day) { return DateTime(2026, 3, day); }
    // A weight of 0 stands for a day on which none was recorded.
    static StatsReport::Day Eaten(int day, int calories, float carbs, float fat, float protein, float weight = 0)
    {
        return {.date = March(day),
                .foods = 1,
                .calories = calories,
                .carbs = carbs,
                .fat = fat,
                .protein = protein,
                .weightInLbs = weight};
    }
    // Ann has 10 lb left to lose. The goal date test counts on that distance, so changing either
    // weight here changes its 35000 too.
    static StatsReport::Person Ann()
    {
        return {.startWeightInLbs = 200,
                .currentWeightInLbs = 190,
                .goalWeightInLbs = 180,
                .heightInInches = 66,
                .age = 40,
                .carbGoal = 100,
                .proteinGoal = 100,
                .fatGoal = 35};
    }
};

TEST_F(StatsReportAlone, ARangeAveragesTheCountedDaysAndSkipsFastAndEmptyOnes)
{
    const std::vector<StatsReport::Day> days = {
        Eaten(1, 1000, 100.9f, 30, 100),    {.date = March(2)}, // Nothing at all: missed.
        {.date = March(3), .waterCups = 2},                     // Only water: counted as a day of nothing eaten.
        {.date = March(4), .fasted = true},                     // A fast without food: usable, not counted.
        Eaten(5, 2000, 150, 50, 100),
    };
    // Of the five days, 1, 3 and 5 are counted, so the sums are divided by 3: 3000 / 3 = 1000
    // kcal. The fast on the 4th is not in the divisor but still stops its date from being listed
    // as missing.
    const StatsReport report = StatsReport::Build(days, 7, Ann(), March(7), March(1), March(1));
    EXPECT_EQ(report.missedDays, 1);
    EXPECT_EQ(report.countedDays, 3);
    EXPECT_EQ(report.usableDates, (std::vector{March(1), March(3), March(4), March(5)}));
    EXPECT_EQ(report.averageCalories, 1000);
    EXPECT_EQ(report.averageCarbs, 83) << "grams are summed whole";
    // Averages drop their fraction: 80 g / 3 = 26.67 gives 26, and 200 g of protein gives 66.
    EXPECT_EQ(report.averageFat, 26);
    EXPECT_EQ(report.averageProtein, 66);
    EXPECT_EQ(report.caloriesText, "1000");
    EXPECT_EQ(report.caloriesLabel, "Avg. Calories");
    EXPECT_EQ(report.carbsText, "83 g");
    EXPECT_EQ(report.missedDaysText, "1");
    EXPECT_EQ(report.daysPassedText, "6");
    EXPECT_EQ(report.missingDates, "3/2/2026, 3/6/2026, ");
    EXPECT_EQ(report.currentDateText, March(5).ToLongDateString()) << "the last day of the range";
    EXPECT_EQ(report.disclaimerText, "This report includes logs between 03/01/26 and 03/05/26.");
    // Shares use the averaged whole grams at 4, 9 and 4 kcal a gram over the average calories: 83
    // x 4 = 332, 26 x 9 = 234 and 66 x 4 = 264 of 1000. They need not add up to 1.
    EXPECT_FLOAT_EQ(report.carbShare, 332.0f / 1000);
    EXPECT_FLOAT_EQ(report.fatShare, 234.0f / 1000);
    EXPECT_FLOAT_EQ(report.proteinShare, 264.0f / 1000);
    ASSERT_TRUE(report.compliance.has_value());
    EXPECT_EQ(report.complianceText, "100%");

    // The goal date follows the distance from maintenance; it is at least a calorie a day.
    ASSERT_TRUE(report.goalDate.has_value());
    EXPECT_GT(report.maintenanceCalories, 0);
    EXPECT_EQ(report.deficit, std::abs(report.maintenanceCalories - 1000));
    // 10 lb at 3500 kcal a pound is 35000 kcal. The integer division keeps whole days, so a
    // deficit of 600 would give 58.
    EXPECT_EQ(*report.goalDate, March(7).AddDays(35000 / report.deficit));
}

TEST_F(StatsReportAlone, TheWeightsAreShownInTheUnitAndTheStartFallsBackOnTheFirstCountedDay)
{
    StatsReport::Person person = Ann();
    // The 210 lb logged on the 6th must not replace the person's own start of 200, so the loss is
    // 200 - 190 = 10.
    StatsReport report =
        StatsReport::Build({Eaten(6, 1500, 10, 10, 10, 210)}, 30, person, March(7), March(6), March(6));
    EXPECT_EQ(report.startingWeightText, "200 Lbs");
    EXPECT_EQ(report.weightChangeText, "10 Lbs");
    EXPECT_EQ(report.weightChangeLabel, "Total Weight Lost");
    EXPECT_EQ(report.daysPassedText, "1");

    // A start weight of 0 means not set and triggers the fallback.
    person.startWeightInLbs = 0;
    person.metric = true;
    report = StatsReport::Build({{.date = March(5), .fasted = true}, Eaten(6, 1500, 10, 10, 10, 180)}, 30, person,
                                March(7), March(5), March(5));
    EXPECT_FLOAT_EQ(report.startWeightInLbs, 180) << "from the first counted day, not the fast day";
    EXPECT_EQ(report.startingWeightText, "81.65 Kg");
    EXPECT_EQ(report.currentWeightText, "86.18 Kg");
    // The gain is 190 - 180 = 10 lb, about 4.54 kg, shown with one decimal where the weights above
    // have two.
    EXPECT_EQ(report.weightChangeText, "4.5 Kg");
    EXPECT_EQ(report.weightChangeLabel, "Total Weight Gained");
}

TEST_F(StatsReportAlone, TodaysReportShowsTheTotalsOfTodayAndLeavesTheRangesFiguresOut)
{
    StatsReport::Person person = Ann();
    person.caloriesToday = 600;
    person.carbsToday = 60;
    person.fatToday = 20;
    person.proteinToday = 30;
    StatsReport report = StatsReport::Build({Eaten(7, 600, 60, 20, 30)}, 0, person, March(7), March(1), March(1));
    EXPECT_EQ(report.caloriesText, "600");
    EXPECT_EQ(report.caloriesLabel, "Calories Today");
    EXPECT_EQ(report.fatText, "20 g");
    EXPECT_FALSE(report.daysPassedText.has_value());
    EXPECT_FALSE(report.goalDate.has_value());
    EXPECT_FALSE(report.compliance.has_value()) << "without today's log";
    EXPECT_EQ(report.carbShare, 0);

    // The totals alone give no shares; these need the log of today. Then 60 g x 4 = 240 and 20 g x
    // 9 = 180 of 600 kcal.
    person.todayLog = Eaten(7, 600, 60, 20, 30);
    report = StatsReport::Build({Eaten(7, 600, 60, 20, 30)}, 0, person, March(7), March(1), March(1));
    EXPECT_FLOAT_EQ(report.carbShare, 240.0f / 600);
    EXPECT_FLOAT_EQ(report.fatShare, 180.0f / 600);
    ASSERT_TRUE(report.complianceText.has_value());
    EXPECT_EQ(*report.complianceText, "100%");
}

TEST_F(StatsReportAlone, SaysWhenToComeBackWhileThereIsNothingToReport)
{
    EXPECT_EQ(StatsReport::EmptyText(1, March(7), March(7)), "Check back on " + March(8).ToShortDateString() + "!");
    // With 2 as the first argument the date decides: a diary begun six days ago says tomorrow, one
    // begun yesterday says today.
    EXPECT_EQ(StatsReport::EmptyText(2, March(1), March(7)), "Check back on " + March(8).ToShortDateString() + "!");
    EXPECT_EQ(StatsReport::EmptyText(2, March(6), March(7)), "Check back on " + March(7).ToShortDateString() + "!");
    EXPECT_EQ(StatsReport::EmptyText(3, March(1), March(7)),
              "Please log food for at least 1 previous day to view your progress!");
}

} // namespace
