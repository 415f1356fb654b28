#pragma once

#include "goals/calculator/GoalCalculator.h"
#include "model/diary/NutritionGoal.h"

/// Edits one nutrition goal: its name, calories, split and grams, fibre, and the weekdays on which it applies.
///
/// A day toggle is stored at once; everything else waits for `Save`. A new goal that is left unsaved is deleted.
class NutritionGoalEditor : public GoalCalculator {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString fiberText READ FiberText NOTIFY changed)
    Q_PROPERTY(bool fiberShown READ IsFiberShown NOTIFY changed)
    Q_PROPERTY(QStringList dayStates READ DayStates NOTIFY changed)
public:
    /// How a weekday's label is drawn.
    static inline const QString ActiveDay = "active", InactiveDay = "inactive", ConflictDay = "conflict";

    /// Right after the push, before the start.
    void Initialize(const NutritionGoalPtr& goal, bool newGoal);
    const NutritionGoalPtr& Goal() const { return m_goal; }
    bool IsNewGoal() const { return m_newGoal; }

    const QString& FiberText() const { return m_fiberText; }
    bool IsFiberShown() const { return m_fiberShown; }
    /// Sunday first.
    const QStringList& DayStates() const { return m_dayStates; }

    Q_INVOKABLE void ManuallyChangeCalories() override;
    Q_INVOKABLE void SetFiberGoal();
    void FiberSet(int value);
    /// Renames the goal.
    Q_INVOKABLE void ChangeProfile();
    /// Sunday is 0.
    Q_INVOKABLE void DayToggle(int day);
    Q_INVOKABLE void Save() override;
    /// Scales the goal's grams to its calorie goal, keeping their split.
    void AdjustGramsBasedOnCalories();
    /// Reloads the body data and recolours the weekdays.
    void Refresh();

protected:
    void Start() override;
    void Discard() override;
    void SplitChanged() override;
    void CaloriesFromGrams() override;
    void SplitTouched() override { m_keepStoredGrams = false; }
    bool LabelsFollowSliders() const override { return !m_keepStoredGrams; }

private:
    void ProfileNameChange(QString name);
    /// The fibre goal of its text, within 0 and the carb grams.
    void ClampFiber();
    float InitialPercent(Nutrient nutrient) const;

    NutritionGoalPtr m_goal;
    bool m_newGoal = false;
    /// The labels show the stored grams, which the sliders' whole percentages would round, until the split is
    /// touched.
    bool m_keepStoredGrams = false;
    QString m_fiberText;
    bool m_fiberShown = false;
    QStringList m_dayStates;
};
