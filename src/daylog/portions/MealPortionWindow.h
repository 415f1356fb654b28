#pragma once

#include "daylog/portions/PortionWindow.h"

class EatenFood;

/// Asks how much of a food goes into the meal that is being built. It logs nothing: its opener gets the answer.
class MealPortionWindow : public PortionWindow {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString submitButtonText READ SubmitButtonText NOTIFY changed)
public:
    /// Gets the food, the portion in servings and the unit, just before the window pops.
    Callback<void(FoodPtr, float, QString)> OnSubmit;

    /// For a food chosen on a tile: opens on one serving.
    void SetUpPortionWindow(const FoodPtr& food, bool alreadyInMeal);
    /// For a part of the meal: opens on its portion and unit.
    void SetupEatenFoodPortion(const EatenFood& entry);

    QString SubmitButtonText() const { return m_alreadyInMeal ? "Update" : "Add"; }

    /// Does nothing when no one is there to take the answer.
    Q_INVOKABLE void AddFood();
    Q_INVOKABLE void Cancel();

private:
    bool m_alreadyInMeal = false;
};
