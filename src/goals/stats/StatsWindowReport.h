#pragma once

#include "base/DateTime.h"

#include <QString>
#include <vector>

/// The rules of the progress report that need no screen: the compliance score and its verdict, the list of missing log
/// dates, the blood-sugar reading of a day's notes and the message about when the goal weight is reached.
struct StatsWindowReport {
    /// The share of the macronutrient goals kept, from 0 to 1: eating under 110 % of a goal earns its whole part,
    /// eating more earns goal / value of it. A goal below 1 g always earns its part. Above 0.99 counts as 1.
    static float Compliance(float carbs, float carbGoal, float protein, float proteinGoal, float fat, float fatGoal);
    /// 1 when the average is below 110 % of the goal or the goal is not positive, else goal / average.
    static float NutrientCompliance(float average, float goal);
    /// "93%".
    static QString ComplianceText(float score);
    /// The one-line verdict under the score, from the score in percent and the weights in pounds.
    static QString Verdict(float scorePercent, float start, float current, float goal);

    /// The short date and ", " for one date, else "first to last, " in short dates.
    static QString DateRangeBetween(DateTime first, DateTime last);
    /// The dates between `firstExpected` and today that have no usable log, as ranges each followed by ", ". The
    /// usable dates are in ascending order; a date after the one before it by a day or less leaves no gap.
    static QString MissingDates(std::vector<DateTime> usable, DateTime firstExpected, DateTime today);

    /// The highest blood-sugar reading among the notes, or -1 when they hold none.
    static float BloodSugar(const QString& notes);

    /// What the report's figures say about the goal weight.
    struct Estimate {
        float goalWeightInLbs = 0;
        float currentWeightInLbs = 0;
        int averageCalories = 0;
        int maintenanceCalories = 0;
        /// The distance of the two above, at least 1.
        int deficit = 1;
        int calorieGoal = 0;
        DateTime goalDate;
        /// The screen is narrower than a tall phone's, so the reminder fits.
        bool narrow = true;
    };
    /// The text of the estimate popup.
    static QString EstimateText(const Estimate& estimate);
};
