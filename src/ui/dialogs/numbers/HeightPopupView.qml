import QtQuick
import QtQuick.Layouts
import Kindora.Ui

Dialog {
    id: view

    required property HeightPopup screen

    component HeightField: NumberField {
        implicitHeight: Theme.rowHeight
        font.pixelSize: Theme.textTitle
        font.weight: Font.DemiBold
        placeholderText: "0"
    }

    title: "Height"
    onDismissed: screen.PopFromStack()
    Keys.onReturnPressed: screen.Submit()
    Keys.onEnterPressed: screen.Submit()

    Label {
        Layout.fillWidth: true
        text: "Enter your height."
        muted: true
    }
    RowLayout {
        spacing: Theme.space

        // Given once: a binding would take the focus back from the inches at every keystroke.
        Component.onCompleted: (view.screen.metric ? centimetres : feet).focus = true

        HeightField {
            id: feet
            objectName: "FeetInput"
            visible: !view.screen.metric
            integer: true
            maximumLength: 2
            text: view.screen.feet
            suffix: "ft"
            Accessible.name: "Feet"
            onTextEdited: view.screen.feet = text
        }
        HeightField {
            objectName: "InchesInput"
            visible: !view.screen.metric
            integer: true
            maximumLength: 3
            text: view.screen.inches
            suffix: "in"
            Accessible.name: "Inches"
            onTextEdited: view.screen.inches = text
        }
        HeightField {
            id: centimetres
            objectName: "CMInput"
            visible: view.screen.metric
            maximumLength: 6
            text: view.screen.centimetres
            suffix: "cm"
            Accessible.name: "Centimeters"
            onTextEdited: view.screen.centimetres = text
        }
    }

    footer: Button {
        objectName: "DoneButton"
        Layout.fillWidth: true
        text: "Done"
        onClicked: view.screen.Submit()
    }
}
