#pragma once

#include "foodgrid/header/Counter.h"

/// The figures over the food tiles: day, goal, calories, nutrients, water and the calorie bank.
class GridHeader : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(Counter* calories MEMBER Calories CONSTANT)
    Q_PROPERTY(Counter* carbs MEMBER Carbs CONSTANT)
    Q_PROPERTY(Counter* fat MEMBER Fat CONSTANT)
    Q_PROPERTY(Counter* protein MEMBER Protein CONSTANT)
    Q_PROPERTY(Counter* fiber MEMBER Fiber CONSTANT)
    Q_PROPERTY(Counter* bank MEMBER Bank CONSTANT)
    Q_PROPERTY(QString goalName MEMBER MyGoalsButtonText NOTIFY changed)
    Q_PROPERTY(QString caption MEMBER MacroCountdownText NOTIFY changed)
    Q_PROPERTY(bool countingDown MEMBER CountingDown NOTIFY changed)
    Q_PROPERTY(bool trackFiber MEMBER TrackFiber NOTIFY changed)
    Q_PROPERTY(bool calorieArrow MEMBER CalorieArrow CONSTANT)
    Q_PROPERTY(QString carbsName MEMBER CarbsName NOTIFY changed)
    Q_PROPERTY(int day MEMBER Day NOTIFY changed)
    Q_PROPERTY(QString date MEMBER DateField NOTIFY changed)
    Q_PROPERTY(Tense tense MEMBER DayTense NOTIFY changed)
    Q_PROPERTY(float water MEMBER WaterMeter NOTIFY changed)
    Q_PROPERTY(QString waterText MEMBER WaterText NOTIFY changed)

public:
    enum Tense { Past, Today, Future };
    Q_ENUM(Tense)
    enum BankMood { Happy, Shake, Eating };
    Q_ENUM(BankMood)

    using QObject::QObject;

    Counter* Calories = new Counter(this);
    Counter* Carbs = new Counter(this);
    Counter* Fat = new Counter(this);
    Counter* Protein = new Counter(this);
    Counter* Fiber = new Counter(this);
    Counter* Bank = new Counter(this);
    QString MyGoalsButtonText;
    QString MacroCountdownText;
    bool CountingDown = true;
    bool TrackFiber = true;
    /// This grid has room for fibre at all; `TrackFiber` follows the user's choice within it.
    bool FiberShown = true;
    /// An arrow beside the calories points down while they count down, and up while they count up.
    bool CalorieArrow = false;
    /// Counting up shows the goal less what is left, which never passes the goal, and nothing turns red.
    bool CountsFromGoal = false;
    /// Net or total, as the user counts them.
    QString CarbsName = "Net carbs";
    int Day = 1;
    QString DateField;
    Tense DayTense = Today;
    /// From 0 to 1.
    float WaterMeter = 0;
    QString WaterText;

    /// Reads everything from `LocalUser`.
    void Refresh(bool animate);
    /// Moves the water meter from where it stands to the fill `newValue` over so many seconds, evenly, one step a
    /// frame; it ends exactly there. A new move takes over from one under way.
    void AnimateTransform(float newValue, double seconds);

signals:
    void changed();
    /// The bank figure plays one of its animations.
    void bankAnimationTriggered(GridHeader::BankMood mood);

private:
    void ShowTotals(bool animate);
    void ShowDay(bool animate);
    Routine MoveWaterMeter(float newValue, double seconds);

    Routine m_waterMove;
};
