#pragma once

#include "base/DateTime.h"

#include <QString>
#include <optional>
#include <vector>

/// One progress report: the days of a range scanned and summed, with its figures and the labels that the statistics
/// screen shows. It is made from plain values, so that it needs neither the screen nor the records.
struct StatsReport {
    /// What one day log holds for the report.
    struct Day {
        DateTime date;
        int foods = 0;
        float waterCups = 0;
        /// A fast covered the day or the day before it.
        bool fasted = false;
        int calories = 0;
        float carbs = 0;
        float fat = 0;
        float protein = 0;
        float weightInLbs = 0;
    };
    /// What the report needs of the person.
    struct Person {
        float startWeightInLbs = 0;
        float currentWeightInLbs = 0;
        float goalWeightInLbs = 0;
        bool metric = false;
        float heightInInches = 0;
        int age = 0;
        bool male = false;
        float exerciseMultiplier = 1;
        int carbGoal = 0;
        int proteinGoal = 0;
        int fatGoal = 0;
        // Today's totals, and today's log when there is one.
        int caloriesToday = 0;
        int carbsToday = 0;
        int fatToday = 0;
        int proteinToday = 0;
        std::optional<Day> todayLog;
    };

    /// The days a range covers; 0 is today alone.
    int rangeDays = 0;
    bool IsRange() const { return rangeDays > 0; }

    // The figures.
    /// The days that count as logged, in order: a fast day without food among them.
    std::vector<DateTime> usableDates;
    /// Days without food and with hardly any water.
    int missedDays = 0;
    /// The days summed for the averages.
    int countedDays = 0;
    /// The starting weight: the person's, else the first counted day's.
    float startWeightInLbs = 0;
    int averageCalories = 0;
    int averageCarbs = 0;
    int averageFat = 0;
    int averageProtein = 0;
    /// The maintenance calories and their distance from the average, at least 1.
    int maintenanceCalories = 0;
    int deficit = 1;
    /// When the goal weight is reached at this pace; only a range estimates it.
    std::optional<DateTime> goalDate;
    /// The shares of the calories from carbohydrates, fat and protein; all 0 when nothing was eaten.
    float carbShare = 0;
    float fatShare = 0;
    float proteinShare = 0;
    /// How well the gram goals were kept, 0 to 1; none on a day without a log.
    std::optional<float> compliance;

    // The labels.
    QString currentDateText;
    /// Only a range counts the days passed.
    std::optional<QString> daysPassedText;
    QString missedDaysText;
    QString disclaimerText;
    QString caloriesText, caloriesLabel;
    QString carbsText, carbsLabel;
    QString fatText, fatLabel;
    QString proteinText, proteinLabel;
    std::optional<QString> complianceText;
    QString startingWeightText, currentWeightText, goalWeightText;
    QString weightChangeText, weightChangeLabel;
    QString goalsMessage;
    /// The dates without a usable log, as ranges.
    QString missingDates;

    /// The report on these days, in date order, over `rangeDays` days (0 for today) as of `today`. `firstDay` is the
    /// diary's first, and `firstExpected` the first date that the missing dates are looked for from.
    static StatsReport Build(const std::vector<Day>& days, int rangeDays, const Person& person, DateTime today,
                             DateTime firstDay, DateTime firstExpected);
    /// What the screen says when there is nothing to report yet.
    static QString EmptyText(int logCount, DateTime firstDay, DateTime today);
};
