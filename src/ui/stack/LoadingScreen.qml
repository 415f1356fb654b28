import QtQuick
import Kindora.Ui

// Holds off all input while the app is busy. It shows itself after a moment, so that a short wait does not flicker.
MouseArea {
    objectName: "LoadingScreen"
    acceptedButtons: Qt.AllButtons
    hoverEnabled: true
    preventStealing: true
    Accessible.role: Accessible.ProgressBar
    Accessible.name: "Loading"
    onWheel: wheel => wheel.accepted = true

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim

        Rectangle {
            anchors.centerIn: parent
            width: Theme.pictureLarge
            height: width
            radius: Theme.radius
            color: Theme.card

            Spinner {
                anchors.centerIn: parent
            }
        }
        NumberAnimation on opacity {
            from: 0
            to: 1
            duration: Theme.slow
            easing.type: Easing.InCubic
        }
    }
}
