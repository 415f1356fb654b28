/*
 * Turns plain day figures and a person's figures into a finished report, its numbers and its label
 * texts alike. One pass over the days sorts them into usable, missed and counted ones and sums the
 * counted ones. The averages follow from those sums, and the deficit, the goal date and a range's
 * shares build on the averages. A range takes its labels from the averages, the today view from
 * the person's totals and today's log. Nothing is kept between two calls.
 */
#include "goals/stats/StatsReport.h"

#include "base/Numbers.h"
#include "goals/stats/StatsWindowReport.h"
#include "model/food/BodyUnits.h"
#include "ui/layout/DisplayDateTime.h"

#include <cfloat>

namespace {

/// The calories a pound of body weight stands for.
constexpr float CaloriesPerPound = 3500;
// Grams times these give calories, so that the three shares can be set against a calorie total.
constexpr float CaloriesPerGramOfCarbs = 4;
constexpr float CaloriesPerGramOfFat = 9;
constexpr float CaloriesPerGramOfProtein = 4;
/// A day with less water than this and no food is a missed day.
constexpr float LeastWaterCups = 0.1f;

QString ReportDate(DateTime date)
{
    return DisplayDateTime::DateOnlyToCalendarFormat(date, true, false);
}

// Weights stay in pounds throughout the report; only the text is converted for a metric person.
QString Weight(float pounds, bool metric)
{
    return metric ? FormatNumber(BodyUnits::PoundsToKG(pounds), u"###0.##") + " Kg"
                  : FormatNumber(pounds, u"####0.#") + " Lbs";
}

} // namespace

StatsReport StatsReport::Build(const std::vector<Day>& days, int rangeDays, const Person& person, DateTime today,
                               DateTime firstDay, DateTime firstExpected)
{
    StatsReport report;
    report.rangeDays = rangeDays;
    report.currentDateText = today.ToLongDateString();

    // The scan: fast days are usable but not counted, empty days are missed, the others are summed.
    float start = person.startWeightInLbs;
    int calorieSum = 0;
    int carbSum = 0;
    int fatSum = 0;
    int proteinSum = 0;
    for (const Day& day : days) {
        // The fast is tested first: a fast day with neither food nor water would otherwise land
        // among the missed days.
        if (day.fasted && day.foods == 0) {
            report.usableDates.push_back(day.date);
        } else if (day.foods == 0 && day.waterCups <= LeastWaterCups) {
            ++report.missedDays;
        } else {
            // A start below `FLT_MIN` means that none was set, so the first counted day with a
            // weight supplies it: days at 0, 182 and 180 lbs give 182.
            if (std::abs(start) < FLT_MIN)
                start = day.weightInLbs;
            // Water alone is enough to get here, and such a day adds 0 calories but still counts:
            // 2000 calories on one day and two cups of water on the next average 1000.
            calorieSum += day.calories;
            // Fractions are dropped day by day, so 10.9 g on each of two days sum to 20.
            carbSum += TruncateToInt(day.carbs);
            fatSum += TruncateToInt(day.fat);
            proteinSum += TruncateToInt(day.protein);
            ++report.countedDays;
            report.usableDates.push_back(day.date);
        }
    }
    report.missingDates = StatsWindowReport::MissingDates(report.usableDates, firstExpected, today);
    // Relies on the days being in date order, as the disclaimer below does: the last one dates the
    // report.
    if (report.IsRange() && !days.empty())
        report.currentDateText = days.back().date.ToLongDateString();
    if (std::abs(start) < FLT_MIN)
        start = person.startWeightInLbs;
    report.startWeightInLbs = start;

    // With no counted day the sums are 0, and dividing by 1 gives averages of 0.
    const int counted = std::max(report.countedDays, 1);
    // Kept with its fraction for the shares below; the report itself holds the whole number.
    const float averageCalories = float(calorieSum) / float(counted);
    report.averageCalories = TruncateToInt(averageCalories);
    report.averageCarbs = carbSum / counted;
    report.averageFat = fatSum / counted;
    report.averageProtein = proteinSum / counted;

    // The weights.
    const float current = person.currentWeightInLbs;
    const float goal = person.goalWeightInLbs;
    report.startingWeightText = Weight(start, person.metric);
    report.currentWeightText = Weight(current, person.metric);
    report.goalWeightText = Weight(goal, person.metric);
    const float change = std::abs(current - start);
    report.weightChangeText = person.metric ? FormatNumber(BodyUnits::PoundsToKG(change), u"###0.#") + " Kg"
                                            : FormatNumber(change, u"###0.#") + " Lbs";
    report.weightChangeLabel = QString("Total Weight ") + (current - start > 0 ? "Gained" : "Lost");

    // The days.
    if (report.IsRange())
        report.daysPassedText = QString::number(std::min((today - firstDay).Days(), rangeDays));
    report.missedDaysText = QString::number(report.missedDays);
    if (!days.empty())
        report.disclaimerText = "This report includes logs between " + ReportDate(days.front().date) + " and "
                                + ReportDate(days.back().date) + ".";

    // Maintenance calories.
    const int bmr = BodyUnits::CalculateBMR(current, person.heightInInches, float(person.age), person.male);
    report.maintenanceCalories = RoundToInt(person.exerciseMultiplier * float(bmr));
    // Never below 1, because the goal date divides by it.
    report.deficit = std::max(std::abs(report.maintenanceCalories - report.averageCalories), 1);

    if (report.IsRange()) {
        report.caloriesText = QString::number(report.averageCalories);
        report.caloriesLabel = "Avg. Calories";
        report.carbsText = QString::number(report.averageCarbs) + " g";
        report.carbsLabel = "Avg. Carbs";
        report.fatText = QString::number(report.averageFat) + " g";
        report.fatLabel = "Avg. Fat";
        report.proteinText = QString::number(report.averageProtein) + " g";
        report.proteinLabel = "Avg. Protein";

        // At 2200 maintenance calories and an average of 1700 the deficit is 500; 10 lbs to go are
        // 35000 calories, so 70 days. The integer division drops a started day.
        const int daysToGo = RoundToInt(std::abs(current - goal) * CaloriesPerPound) / report.deficit;
        report.goalDate = today.AddDays(daysToGo);
        if (averageCalories != 0) {
            // 200 g of carbs are 800 calories, a share of 0.4 when the average is 2000. The
            // average comes from the logs' calories and not from the three parts, so the shares
            // need not add up to 1.
            report.carbShare = float(RoundToInt(report.averageCarbs * CaloriesPerGramOfCarbs)) / averageCalories;
            report.fatShare = float(RoundToInt(report.averageFat * CaloriesPerGramOfFat)) / averageCalories;
            report.proteinShare = float(RoundToInt(report.averageProtein * CaloriesPerGramOfProtein)) / averageCalories;
        }
        report.compliance = StatsWindowReport::Compliance(float(report.averageCarbs), float(person.carbGoal),
                                                          float(report.averageProtein), float(person.proteinGoal),
                                                          float(report.averageFat), float(person.fatGoal));
    } else {
        // The goal date and the days passed stay unset on this branch, and the caller decides what
        // stands in their place.
        report.caloriesText = QString::number(person.caloriesToday);
        report.caloriesLabel = "Calories Today";
        report.carbsText = QString::number(person.carbsToday) + " g";
        report.carbsLabel = "Carbs Today";
        report.fatText = QString::number(person.fatToday) + " g";
        report.fatLabel = "Fat Today";
        report.proteinText = QString::number(person.proteinToday) + " g";
        report.proteinLabel = "Protein Today";
        // Shares and compliance come from the log's own grams, whereas the labels above come from
        // the person's totals. Without a log the compliance stays empty.
        if (const std::optional<Day>& log = person.todayLog) {
            if (log->calories >= 1) {
                const float eaten = float(log->calories);
                report.carbShare = log->carbs * CaloriesPerGramOfCarbs / eaten;
                report.fatShare = log->fat * CaloriesPerGramOfFat / eaten;
                report.proteinShare = log->protein * CaloriesPerGramOfProtein / eaten;
            }
            report.compliance =
                StatsWindowReport::Compliance(log->carbs, float(person.carbGoal), log->protein,
                                              float(person.proteinGoal), log->fat, float(person.fatGoal));
        }
    }
    if (report.compliance)
        report.complianceText = StatsWindowReport::ComplianceText(*report.compliance);
    // The verdict takes a percentage, so 0.85 goes in as 85, and a missing compliance as 0.
    report.goalsMessage = StatsWindowReport::Verdict(report.compliance.value_or(0) * 100, start, current, goal);
    return report;
}

QString StatsReport::EmptyText(int logCount, DateTime firstDay, DateTime today)
{
    // From the third log on, the logs are there but none is usable yet.
    constexpr int LogsOfANewDiary = 3;
    if (logCount >= LogsOfANewDiary)
        return "Please log food for at least 1 previous day to view your progress!";
    // A diary begun on 1 June says 2 June on that same day; on 4 June, more than a day later, it
    // counts from today and says 5 June.
    const DateTime shown = firstDay.AddDays(1) < today ? today : firstDay;
    return "Check back on " + shown.AddDays(1).ToShortDateString() + "!";
}
