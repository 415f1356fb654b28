import QtQuick
import QtQuick.Layouts
import Kindora.Common
import Kindora.Ui

Dialog {
    id: view

    required property PortionPopup screen

    title: "Serving"
    spacing: Theme.spaceSmall
    onDismissed: screen.PopFromStack()

    Label {
        text: "Size"
        muted: true
    }
    RowLayout {
        spacing: Theme.spaceSmall

        NumberField {
            objectName: "ServingSize"
            focus: true
            text: view.screen.servingSize
            Accessible.name: "Serving size"
            onTextEdited: view.screen.servingSize = text
            onAccepted: view.screen.Submit()
        }
        Button {
            objectName: "FractionButton"
            text: "Fraction"
            kind: Button.Secondary
            compact: true
            onClicked: view.screen.FractionTapped()
        }
    }
    Label {
        Layout.topMargin: Theme.unit
        text: "Unit, such as g, cup or slice"
        muted: true
    }
    TextField {
        objectName: "ServingType"
        text: view.screen.servingType
        placeholderText: "Serving"
        inputMethodHints: Qt.ImhNoAutoUppercase
        Accessible.name: "Serving unit"
        onTextEdited: view.screen.servingType = text
        onAccepted: view.screen.Submit()
    }

    footer: Button {
        objectName: "DoneButton"
        Layout.fillWidth: true
        text: "Done"
        onClicked: view.screen.Submit()
    }
}
