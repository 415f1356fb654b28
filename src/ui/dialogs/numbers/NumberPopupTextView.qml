import QtQuick
import QtQuick.Layouts
import Kindora.Ui

// Children of a view built on this one go below the field.
Dialog {
    id: view

    required property NumberPopupText screen

    title: screen.title
    onDismissed: screen.PopFromStack()

    DialogMessage {
        screen: view.screen
    }
    NumberField {
        objectName: "InputField"
        implicitHeight: Theme.rowHeight
        focus: true
        font.pixelSize: Theme.textTitle
        font.weight: Font.DemiBold
        integer: view.screen.numberPad
        maximumLength: view.screen.characterLimit
        validator: view.screen.validator
        text: view.screen.text
        placeholderText: "0"
        suffix: view.screen.label
        Accessible.name: view.screen.message || view.screen.title
        onTextEdited: view.screen.text = text
        Keys.onReturnPressed: view.screen.Complete()
        Keys.onEnterPressed: view.screen.Complete()
    }

    footer: Button {
        objectName: "DoneButton"
        Layout.fillWidth: true
        text: "Done"
        onClicked: view.screen.Complete()
    }
}
