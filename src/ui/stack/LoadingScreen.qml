import QtQuick
import Kindora.Ui

// Holds off all input while the app is busy. It shows itself after a moment, so that a short wait does not flicker.
MouseArea {
    id: overlay

    // What the app is busy with; none, only the spinner.
    property string message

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
            // Measured apart from the label, whose wrapping follows this width.
            width: Math.max(Theme.pictureLarge, Math.min(Math.ceil(measure.advanceWidth) + 2 * Theme.margin, parent.width - 2 * Theme.margin))
            height: overlay.message ? column.height + 2 * Theme.margin : Theme.pictureLarge
            radius: Theme.radius
            color: Theme.card

            TextMetrics {
                id: measure
                font: words.font
                text: overlay.message
            }
            Column {
                id: column
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.margin
                spacing: Theme.space

                Spinner {
                    anchors.horizontalCenter: parent.horizontalCenter
                }
                Label {
                    id: words
                    objectName: "LoadingMessage"
                    width: parent.width
                    visible: overlay.message !== ""
                    text: overlay.message
                    muted: true
                    wrap: true
                    horizontalAlignment: Text.AlignHCenter
                }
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
