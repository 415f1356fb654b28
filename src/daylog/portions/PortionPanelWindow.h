#pragma once

#include "daylog/portions/PortionWindow.h"

/// Asks how much of a food was eaten and at which meal, and logs it through the food grid.
class PortionPanelWindow : public PortionWindow {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString eatButtonText READ EatButtonText NOTIFY changed)
    Q_PROPERTY(QString currentMeal READ CurrentMeal NOTIFY changed)
    Q_PROPERTY(bool favorite READ IsFavorite NOTIFY changed)
    Q_PROPERTY(bool sourceShown READ IsSourceShown NOTIFY changed)
    Q_PROPERTY(bool editable READ IsEditable NOTIFY changed)
    Q_PROPERTY(QString editText READ EditText NOTIFY changed)
public:
    /// Called right after the push; it opens on one serving, in the unit that the food was last logged in.
    void SetUpPortionWindow(const FoodPtr& food);
    /// The same without counting as an opening of the panel.
    void ShowFood(const FoodPtr& food);

    QString EatButtonText() const;
    /// The grid's: the panel keeps none of its own.
    QString CurrentMeal() const;
    bool IsFavorite() const;
    /// Whether the facts are the catalogue's, and not the user's own.
    bool IsSourceShown() const;
    bool IsEditable() const;
    /// The edit button's accessible name.
    QString EditText() const;

    Q_INVOKABLE void SetMeal(const QString& mealType);
    Q_INVOKABLE void ToggleFavorite();
    /// Opens the food over the panel: a meal in the meal creator, any other in the nutrition editor.
    Q_INVOKABLE void EditFoodTapped();
    /// Logs the portion and goes back to the grid.
    Q_INVOKABLE virtual void EatFood();
    Q_INVOKABLE virtual void Cancel() { PopToDefault(); }
};
