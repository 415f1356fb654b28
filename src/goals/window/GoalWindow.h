#pragma once

#include "goals/calculator/GoalCalculator.h"
#include "model/diary/NutritionProfile.h"

#include <optional>

/// The user's body data and a working copy of the day's calorie goal and split, with the calorie calculator. Saving
/// stores the body data only: the goals that apply to a day are `NutritionGoal` records.
class GoalWindow : public GoalCalculator {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
public:
    /// The recommendation, with the choice to keep the goal, type one or take it.
    Q_INVOKABLE void ChangeCalorieGoal();
    Q_INVOKABLE void ManuallyChangeCalories() override;
    /// The legacy profile's name or its deletion; nothing without one.
    Q_INVOKABLE void ChangeProfile();
    /// Shows a legacy profile; without one, asks for the name of a new one.
    void ProfileSelected(const std::optional<NutritionProfile>& profile);
    /// Asks for a name, and makes a profile of the day's goal under it.
    void CreateNewProfile();
    void NewProfileSet(QString name);
    const std::optional<NutritionProfile>& Profile() const { return m_profile; }
    Q_INVOKABLE void Save() override;
    /// Loads the body data, the day's calorie goal and its split.
    void Refresh();

protected:
    void Start() override;

private:
    void CalorieChangeResult(int choice);
    void ChangeProfileCallback(int choice);
    void ProfileNameChange(QString name);

    std::optional<NutritionProfile> m_profile;
};
