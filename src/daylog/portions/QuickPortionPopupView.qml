import QtQuick
import Kindora.DayLog
import Kindora.Ui

NumberPopupTextView {
    id: view

    readonly property QuickPortionPopup popup: screen as QuickPortionPopup

    MealButtons {
        selected: view.popup.selectedMeal
        onChosen: label => view.popup.SelectMeal(label)
    }
}
