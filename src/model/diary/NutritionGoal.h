#pragma once

#include "backend/records/SaveableSyncObject.h"

/// A named set of daily targets, with the weekdays on which it applies. Whoever edits one marks it dirty.
class NutritionGoal : public SaveableSyncObject {
public:
    RECORD_CLASS("NutritionGoal")

    NutritionGoal();

    RECORD_PROPERTY(QString, DisplayName, "My Nutrition Profile")
    RECORD_PROPERTY(int, CalorieGoal, 2000)
    RECORD_PROPERTY(float, CarbGoal, 150)
    RECORD_PROPERTY(float, FatGoal, 150)
    RECORD_PROPERTY(float, ProteinGoal, 150)
    RECORD_PROPERTY(float, FiberGoal, 30)

    /// Always seven characters, Sunday first: "1" on the days on which the goal applies.
    QString ScheduledDays() const;
    void SetScheduledDays(const QString& days);
    /// Sunday is 0; a day outside the week changes nothing.
    void SetScheduledDay(int day, bool isScheduled);
    bool ScheduledForDay(int day) const;
    bool ScheduledForDay(DayOfWeek day) const { return ScheduledForDay(int(day)); }
    bool ScheduledForToday() const { return ScheduledForDay(DateTime::Now().DayOfWeek()); }
};

using NutritionGoalPtr = std::shared_ptr<NutritionGoal>;
