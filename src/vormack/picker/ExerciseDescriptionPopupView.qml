import QtQuick
import QtQuick.Layouts
import Kindora.Ui
import Kindora.Vormack

// An exercise's icon, name and how to do it.
Dialog {
    id: view

    required property ExerciseDescriptionPopup screen

    title: screen.title
    onDismissed: screen.PopFromStack()

    Picture {
        objectName: "ExerciseIcon"
        Layout.alignment: Qt.AlignHCenter
        visible: view.screen.iconShown
        source: view.screen.icon
        size: 2 * Theme.picture
    }
    Label {
        objectName: "DescriptionText"
        Layout.fillWidth: true
        text: view.screen.description
        wrap: true
    }
    footer: [
        Button {
            objectName: "CloseButton"
            Layout.fillWidth: true
            text: "OK"
            onClicked: view.screen.PopFromStack()
        }
    ]
}
