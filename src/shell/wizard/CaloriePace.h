#pragma once

#include "ui/stack/UIState.h"

/// The daily calorie goal that the wizard proposes, the pace that scales it, and how long the goal weight will take.
class CaloriePace : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(int calorieGoal READ CalorieGoal NOTIFY changed)
    Q_PROPERTY(float pace READ Pace NOTIFY changed)
    Q_PROPERTY(float lowestPace READ LowestPace CONSTANT)
    Q_PROPERTY(float highestPace READ HighestPace CONSTANT)
    Q_PROPERTY(float fill READ CalorieRadialFill NOTIFY changed)
    Q_PROPERTY(QString lowPaceText READ SpeedSliderTopText NOTIFY changed)
    Q_PROPERTY(QString highPaceText READ SpeedSliderBottomText NOTIFY changed)
    Q_PROPERTY(QString estimate READ EstimateText NOTIFY changed)
    Q_PROPERTY(bool warning READ IsWarning NOTIFY changed)
public:
    /// The dialog opens over this screen.
    explicit CaloriePace(UIState* screen);

    /// Starts afresh from the goal that the body data gives.
    void SetBaseline(int calories);

    int CalorieGoal() const { return m_calorieGoal; }
    float CalorieMultiplier() const;
    float Pace() const { return m_pace; }
    static float LowestPace() { return 0.75f; }
    static float HighestPace() { return 1.25f; }
    float CalorieRadialFill() const { return (m_pace - LowestPace()) * 2; }
    // The captions of the slider's low and high ends.
    QString SpeedSliderTopText() const { return m_gaining ? "Slower" : "Faster"; }
    QString SpeedSliderBottomText() const { return m_gaining ? "Faster" : "Slower"; }
    /// In our own markup.
    QString EstimateText() const;
    /// The estimate advises against this goal.
    bool IsWarning() const;

    /// The person moved the slider.
    Q_INVOKABLE void SliderChanged(float pace);
    /// Asks for a typed goal.
    Q_INVOKABLE void SetCalorieGoal();
    /// The goal is exactly this, and the slider scales it from its middle.
    void CaloriesChanged(int calories);

signals:
    void changed();

private:
    void GoalSetupDisplay();

    UIState* m_screen;
    int m_baselineCalorieGoal = 0;
    int m_userEnteredBaselineCalorieGoal = 0;
    int m_calorieGoal = 0;
    int m_monthsToGoal = 0;
    float m_pace = 1;
    bool m_gaining = false;
};
