#pragma once

#include "ui/dialogs/Popup.h"

class EatenFood;

/// Asks at which meal an entry was eaten.
class MealTimeSelectionPopup : public Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString selectedMeal READ SelectedMeal NOTIFY changed)
public:
    MealTimeSelectionPopup() { SetTitle("Meal Time"); }

    /// Gets an empty label when none is selected.
    Callback<void(QString)> OnSelectedMealTime;

    /// Selects the entry's meal, unless one is selected already.
    void SetEatenFood(const EatenFood& food);
    const QString& SelectedMeal() const { return m_selectedMeal; }
    /// In any letter case; what is no meal label is ignored.
    Q_INVOKABLE void SelectButton(const QString& label);
    /// Pops the dialog; option 1 then reports the label.
    void ButtonPressed(int id) override;

private:
    QString m_selectedMeal;
};
