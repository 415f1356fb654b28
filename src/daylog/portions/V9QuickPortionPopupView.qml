import QtQuick
import QtQuick.Layouts
import Kindora.DayLog
import Kindora.Ui

Dialog {
    id: view

    required property V9QuickPortionPopup screen

    component GramsField: NumberField {
        id: field

        property string caption
        property color tint

        Layout.preferredWidth: Theme.touch
        Layout.topMargin: Theme.spaceLarge
        maximumLength: 6
        // A sign or a leading blank is kept as typed, so that the amount reads as 0 rather than as the digits alone.
        validator: RegularExpressionValidator {
            regularExpression: /[- ]*[0-9]*[.,]?[0-9]*/
        }
        placeholderText: "0"
        suffix: "g"
        Accessible.name: caption

        Row {
            y: -Theme.spaceLarge
            spacing: Theme.barThickness

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: Theme.spaceSmall
                height: width
                radius: width / 2
                color: field.tint
            }
            Label {
                text: field.caption
                muted: true
            }
        }
    }

    title: "Quick Add"
    spacing: Theme.margin
    onDismissed: screen.PopFromStack()

    RowLayout {
        spacing: Theme.spaceSmall

        GramsField {
            objectName: "CarbInput"
            focus: true
            caption: "Carbs"
            tint: Theme.carbs
            text: view.screen.carbInput
            onTextEdited: view.screen.carbInput = text
            onAccepted: view.screen.Complete()
        }
        GramsField {
            objectName: "FatInput"
            caption: "Fat"
            tint: Theme.fat
            text: view.screen.fatInput
            onTextEdited: view.screen.fatInput = text
            onAccepted: view.screen.Complete()
        }
        GramsField {
            objectName: "ProteinInput"
            caption: "Protein"
            tint: Theme.protein
            text: view.screen.proteinInput
            onTextEdited: view.screen.proteinInput = text
            onAccepted: view.screen.Complete()
        }
    }
    MealButtons {
        visible: !view.screen.forMealCreator
        selected: view.screen.selectedMeal
        onChosen: label => view.screen.SelectMealTime(label)
    }
    RowLayout {
        visible: !view.screen.forMealCreator
        spacing: 0

        Label {
            text: "SAT mode"
            weight: Font.Medium
        }
        IconButton {
            objectName: "SatInfoButton"
            text: "About SAT mode"
            glyph: "info"
            onClicked: view.screen.ShowSatInfo()
        }
        Item {
            Layout.fillWidth: true
        }
        Switch {
            objectName: "SatModeButton"
            text: "SAT mode"
            on: view.screen.satMode
            onClicked: view.screen.ToggleSatMode()
        }
    }

    footer: Button {
        objectName: "CompleteButton"
        Layout.fillWidth: true
        text: view.screen.buttonText
        onClicked: view.screen.Complete()
    }
}
