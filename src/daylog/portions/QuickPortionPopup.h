#pragma once

#include "daylog/portions/MealChoice.h"
#include "ui/dialogs/numbers/NumberPopupText.h"

/// The number dialog with the four meal buttons, which change the grid's meal at once.
class QuickPortionPopup : public NumberPopupText {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString selectedMeal READ SelectedMeal NOTIFY changed)
public:
    QString SelectedMeal() const { return MealChoice::OfGrid(); }
    Q_INVOKABLE void SelectMeal(const QString& label);

protected:
    void Start() override;
};

/// The older grid's quick tiles open the same dialog, since `FoodGrid::Instance` is the grid of either generation.
using v8QuickPortionPopup = QuickPortionPopup;
