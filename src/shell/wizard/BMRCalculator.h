#pragma once

#include "ui/stack/UIState.h"

/// A calculator for the basal metabolic rate, with three nutrient shares that add up to 100. It stores nothing.
class BMRCalculator : public UIState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool male MEMBER Male NOTIFY changed)
    Q_PROPERTY(bool metric MEMBER Metric NOTIFY changed)
    Q_PROPERTY(QString weight MEMBER GoalWeight NOTIFY changed)
    Q_PROPERTY(float feet MEMBER HeightSlider NOTIFY changed)
    Q_PROPERTY(float age MEMBER AgeSlider NOTIFY changed)
    Q_PROPERTY(QString heightText READ HeightText NOTIFY changed)
    Q_PROPERTY(QString ageText READ AgeText NOTIFY changed)
    Q_PROPERTY(QString weightText READ WeightText NOTIFY changed)
    Q_PROPERTY(QString calorieGoalText READ CalorieGoalText NOTIFY changed)
    Q_PROPERTY(QVariantMap percents READ Percents NOTIFY changed)
    Q_PROPERTY(QVariantMap percentLabels READ PercentLabels NOTIFY changed)
public:
    // What the controls hold; `UpdateCalories` follows a change.
    bool Male = true;
    bool Metric = false;
    QString GoalWeight;
    /// In feet.
    float HeightSlider = 5.5f;
    float AgeSlider = 30;

    /// Kilocalories a day, rounded down to hundreds.
    int CalculatedCalories() const { return m_calories; }
    /// Empty unless the result is above 0.
    QString CalorieGoalText() const;
    QString HeightText() const;
    QString AgeText() const;
    QString WeightText() const { return Metric ? "KG" : "Lbs"; }
    // By nutrient: "carbs", "fat" and "protein".
    QVariantMap Percents() const;
    QVariantMap PercentLabels() const;

    /// A weight that is not a number leaves the last result.
    Q_INVOKABLE void UpdateCalories();
    /// Sets one nutrient's share; fat, protein and carbs make up the difference, in that order.
    Q_INVOKABLE void PercentChanged(const QString& editType, int percent);

protected:
    void Start() override { UpdateCalories(); }

private:
    struct Share {
        QString nutrient;
        QString caption;
        int percent;
    };

    int m_calories = 0;
    std::array<Share, 3> m_shares{{{"fat", "Fat", 30}, {"protein", "Protein", 30}, {"carbs", "Carbs", 40}}};
};
