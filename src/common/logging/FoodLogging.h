#pragma once

#include "engine/Component.h"

#include <memory>

class BaseFood;

/// Logs a food into the day shown, from whichever diet screen the user is on, under the meal that they chose last.
///
/// One lives in each diet scene. The screens that show what was logged (the grid's totals and its flying picture)
/// follow its signals, so that a panel logs without knowing who shows the result.
class FoodLogging : public Component {
    Q_OBJECT
public:
    static inline QPointer<FoodLogging> Instance;

    /// The meal of a local hour: "Breakfast" from 4 to 10, "Lunch" from 11 to 15, otherwise "Dinner".
    static QString MealOfHour(int hour);

    /// "Breakfast", "Lunch", "Dinner" or "Snack"; at first the one of the hour.
    QString CurrentMeal() const { return m_currentMeal; }
    void SetCurrentMeal(const QString& meal) { m_currentMeal = meal; }

    /// Logs so many servings under `CurrentMeal`, a meal as its parts, and brings a custom food back from hiding and
    /// into the recent foods. False when nothing was logged.
    bool EatFood(const std::shared_ptr<BaseFood>& food, float portion, const QString& measurementLabel,
                 bool autoDisplayIndicator);

    /// A portion panel opened over the home screen.
    void NotePortionOpened() { emit portionOpened(); }
    /// Has the home screen show the food as a tap on its tile would.
    void OpenFood(const QString& id) { emit foodOpenRequested(id); }

signals:
    /// `becameRecent`: a custom food that was not among the recent foods now is.
    void foodEaten(const std::shared_ptr<BaseFood>& food, float portion, const QString& measurementLabel,
                   bool autoDisplayIndicator, bool becameRecent);
    void portionOpened();
    void foodOpenRequested(const QString& id);

protected:
    void Awake() override;

private:
    QString m_currentMeal;
};
