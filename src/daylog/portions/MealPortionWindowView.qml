import QtQuick
import QtQuick.Layouts
import Kindora.DayLog
import Kindora.Ui

PortionPage {
    id: view

    required property MealPortionWindow screen

    portion: screen
    goalsShown: false
    onBack: screen.Cancel()

    PortionWheels {
        handler: view.screen.scrollHandler
        compact: view.compact
    }

    submit: Button {
        objectName: "SubmitButton"
        Layout.fillWidth: true
        focus: true
        enabled: view.screen.canSubmit
        text: view.screen.submitButtonText
        onClicked: view.screen.AddFood()
    }
}
