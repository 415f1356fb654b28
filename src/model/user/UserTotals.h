#pragma once

#include "model/user/UserBody.h"

#include <vector>

class DayLog;
class EatenFood;
class NutritionGoal;

/// The totals and goals of the day that `LocalUser` shows; without a log they are those of an empty day.
class UserTotals : public UserBody {
public:
    /// The day being shown: usually the latest. May be null.
    std::shared_ptr<DayLog> CurrentLog() const { return m_log; }
    bool LogSet() const { return m_log != nullptr; }
    /// May be null.
    std::shared_ptr<::NutritionGoal> NutritionGoal() const;
    std::vector<EatenFood> FoodEaten() const;

    int CaloriesEaten() const;
    int FatEaten() const;
    int CarbsEaten() const;
    int ProteinEaten() const;
    int FiberEaten() const;

    /// Always above 0.
    int CalorieGoal() const;
    int FatGoal() const;
    int CarbGoal() const;
    int ProteinGoal() const;
    int FiberGoal() const;

    int CaloriesBurned() const;
    int AdjustedCalorieGoal() const;
    /// Never more than the goal, however much was burned.
    int CaloriesLeft() const;
    int FatLeft() const;
    int CarbsLeft() const;
    int ProteinLeft() const;
    int FiberLeft() const;

    /// The share of the calorie goal that is still open.
    float CaloriePercent() const;
    // Eaten over goal: infinite when something was eaten against a goal of 0.
    float CarbPercent() const;
    float FatPercent() const;
    float ProteinPercent() const;

    // Each nutrient's share of the calorie goal.
    float CarbGoalPercent() const;
    float FatGoalPercent() const;
    float ProteinGoalPercent() const;

    // The extra grams that the burned calories earn.
    int FatBonus() const;
    int CarbBonus() const;
    int ProteinBonus() const;

    /// The calories saved, or overspent, in the 31 days before the one shown.
    int CaloriesInBank() const;

protected:
    std::shared_ptr<DayLog> m_log;
};
