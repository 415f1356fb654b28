import QtQuick
import QtQuick.Layouts
import Kindora.DayLog
import Kindora.Ui

Dialog {
    id: view

    required property MealTimeSelectionPopup screen

    title: screen.title
    onDismissed: screen.Cancel()

    MealButtons {
        selected: view.screen.selectedMeal
        onChosen: label => view.screen.SelectButton(label)
    }

    footer: Button {
        objectName: "DoneButton"
        Layout.fillWidth: true
        focus: true
        text: "Done"
        onClicked: view.screen.ButtonPressed(1)
    }
}
