import QtQuick
import Kindora.Ui

// Holds off all input while the app is busy.
MouseArea {
    objectName: "LoadingScreen"
    acceptedButtons: Qt.AllButtons
    hoverEnabled: true
    preventStealing: true
    onWheel: wheel => wheel.accepted = true
}
