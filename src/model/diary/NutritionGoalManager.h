#pragma once

#include "backend/records/SaveableManager.h"
#include "model/diary/NutritionGoal.h"

/// Holds the user's nutrition goals and knows which of them apply to a weekday.
class NutritionGoalManager : public SaveableManager<NutritionGoal> {
public:
    static inline QPointer<NutritionGoalManager> Instance;

    void LoadAllFromServer() override { LoadClassFromServer(false); }

    /// Sunday is 0; a day outside the week has no goals.
    std::vector<NutritionGoalPtr> GetGoalsForDay(int day) const;
    std::vector<NutritionGoalPtr> GetGoalsForDay(DayOfWeek day) const { return GetGoalsForDay(int(day)); }
    /// The first goal scheduled for today, else the first of all, else null.
    NutritionGoalPtr GetGoalForToday() const;
    /// How many goals are scheduled on the day.
    int DaysScheduled(int day) const { return int(GetGoalsForDay(day).size()); }

    /// The default plan's goal for the user's body; the caller saves and adds it.
    NutritionGoalPtr CreateDefaultGoal() const;

protected:
    void Awake() override;
};
