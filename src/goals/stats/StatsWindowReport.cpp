#include "goals/stats/StatsWindowReport.h"

#include "base/Numbers.h"
#include "model/food/BodyUnits.h"

#include <QStringList>

namespace {

constexpr QChar StatsNoteSeparator = u'▲';
constexpr QChar StatsFieldSeparator = u'■';
const QString StatsBloodSugarTag = QStringLiteral("B. SUGAR");

/// The part of the score that one nutrient earns out of `weight`.
float CompliancePart(float weight, float value, float goal)
{
    return goal < 1 || goal * 1.1f > value ? weight : weight * goal / value;
}

} // namespace

float StatsWindowReport::NutrientCompliance(float average, float goal)
{
    return average < 1.1f * goal || !(goal > 0) ? 1.0f : goal / average;
}

float StatsWindowReport::Compliance(float carbs, float carbGoal, float protein, float proteinGoal, float fat,
                                    float fatGoal)
{
    float score = CompliancePart(0.4f, carbs, carbGoal);
    score += CompliancePart(0.3f, protein, proteinGoal);
    score += CompliancePart(0.3f, fat, fatGoal);
    if (!(score >= 0))
        return 0;
    return score > 0.99f ? 1.0f : score;
}

QString StatsWindowReport::ComplianceText(float score)
{
    return FormatNumber(RoundToInt(score * 100.0f), u"##0") + "%";
}

QString StatsWindowReport::Verdict(float scorePercent, float start, float current, float goal)
{
    const bool onTrack = goal < start ? current < start + 5 : current + 2 > start;
    if (scorePercent >= 80 && onTrack)
        return "Keep going! You're doing great!";
    if (onTrack)
        return "Great job with your goals! Keep an eye on your tressin though.";
    return "Looks like something isn't working, do you need to adjust your goals?";
}

QString StatsWindowReport::DateRangeBetween(DateTime first, DateTime last)
{
    if (first == last)
        return first.ToShortDateString() + ", ";
    return first.ToShortDateString() + " to " + last.ToShortDateString() + ", ";
}

QString StatsWindowReport::MissingDates(std::vector<DateTime> usable, DateTime firstExpected, DateTime today)
{
    usable.push_back(today);
    QString report;
    const DateTime first = usable.front().CalendarDate();
    firstExpected = firstExpected.CalendarDate();
    if (first > firstExpected)
        report += DateRangeBetween(firstExpected, first.AddDays(-1));
    for (size_t i = 1; i < usable.size(); ++i) {
        const DateTime after = usable[i - 1].CalendarDate().AddDays(1);
        const DateTime date = usable[i].CalendarDate();
        // A later date that comes first, such as a log begun for tomorrow before today's, leaves no gap.
        if (date > after)
            report += DateRangeBetween(after, date.AddDays(-1));
    }
    return report;
}

float StatsWindowReport::BloodSugar(const QString& notes)
{
    float reading = -1;
    for (const QString& note : notes.split(StatsNoteSeparator)) {
        const QStringList parts = note.split(StatsFieldSeparator);
        if (parts.size() >= 2 && parts[1] == StatsBloodSugarTag)
            reading = std::max(reading, ParseFloat(parts[0]).value_or(0));
    }
    return reading;
}

QString StatsWindowReport::EstimateText(const Estimate& estimate)
{
    if (estimate.goalWeightInLbs < 10)
        return "You can set your Goal Weight in Menu -> Settings.";
    if (estimate.deficit < 100)
        return "You are eating just the right amount to maintain your weight.";
    if (estimate.averageCalories > estimate.calorieGoal / 4) {
        // Eating above maintenance moves away from a lower goal weight, and eating below it from a higher one.
        const bool losing = estimate.goalWeightInLbs < estimate.currentWeightInLbs;
        const bool gaining = estimate.goalWeightInLbs > estimate.currentWeightInLbs;
        const bool eatingMore = estimate.averageCalories > estimate.maintenanceCalories;
        if ((losing && eatingMore) || (gaining && !eatingMore))
            return "Looks like something isn't working, do you need to adjust your goals?";
        QString text = "Based on your BMR of " + QString::number(estimate.maintenanceCalories)
                       + " as well as your average daily intake of " + QString::number(estimate.averageCalories)
                       + " calories" + ", you should reach your desired goal weight of "
                       + BodyUnits::LbsToLocalString(estimate.goalWeightInLbs) + " in "
                       + estimate.goalDate.ToString(u"MMMM") + " of " + QString::number(estimate.goalDate.Year()) + "."
                       + "\n\nBMR is calculated based on your current weight, age, height, and exercise frequency. "
                         "You can adjust these in Settings.";
        if (estimate.narrow)
            text += "\n\nRemember: This is only an estimate, your results may vary. For faster results, set smaller "
                    "goals or adjust your calories.";
        return text;
    }
    return "Your avg. daily caloric intake (" + QString::number(estimate.averageCalories)
           + ") is far below your current goal (" + QString::number(estimate.calorieGoal)
           + " calories).\n\nDue to the significant discrepancy of this difference, we cannot give you an accurate "
             "estimate of when you'll reach your goal weight at this time.\n\nMake sure to record your meals daily, "
             "and avoid undereating, as that can lead to severe side effects.";
}
